"""Finding installed stations: a folder without STALIST.T&C shows the installed list, a
name not found here is read from there, the current folder comes first, and the printer
file stays here. The installed folder is made with tidepred-station add."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None
TITLE_KEYS = "  "
# Factors no; highs and lows, printed; a key at their end; no to the other products
# and to another case.
HIGHS_AND_LOWS = ts.lines("N", "Y", "Y") + " " + ts.lines("N", "N", "N", "N")
DARWIN_ID = "ticon/darwin-168-aus-uhslc_fd"
DARWIN_LINE = "DARWIN NORTHERN TERRITORY (DARWIN-168-AUS-UHSLC_FD)"


def station_tool():
    build = os.environ.get("TIDE_BUILD_DIR", os.path.dirname(PROGRAM))
    return os.path.join(build, "tidepred-station")


def make_installed():
    """An installed stations folder holding Darwin and Boston, as add writes them."""
    folder = tempfile.mkdtemp(prefix="tide-installed-")
    catalogue = os.path.join(ts.STATIONS_DIR, "catalogue.csv")
    done = subprocess.run([station_tool(), "add", DARWIN_ID, "noaa/8443970", "--dir", folder,
                           "--catalogue", catalogue], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=60)
    assert done.returncode == 0, done.stderr
    return folder


class InstalledStations(unittest.TestCase):
    def setUp(self):
        self.installed = make_installed()
        self.work = ts.make_workdir(stations=False)

    def tearDown(self):
        shutil.rmtree(self.installed, True)
        shutil.rmtree(self.work, True)

    def run_case(self, name):
        keys = TITLE_KEYS + ts.lines(name, "2026/12/01", "2026/12/01") + HIGHS_AND_LOWS
        return ts.run(PROGRAM, keys, self.work, env={"TIDE_STATIONS": self.installed})

    def test_a_folder_without_a_list_shows_and_reads_the_installed_stations(self):
        result = self.run_case("DARWIN.TXT")
        self.assertEqual(result.status, 0, result.stderr)
        s = result.containing("TIDAL CONSTANTS")
        self.assertEqual(s.row(7), DARWIN_LINE + " " * (63 - len(DARWIN_LINE)) + "DARWIN.TXT")
        self.assertEqual(s.row(8), "BOSTON MA (8443970)" + " " * 44 + "BOSTON.TXT")
        self.assertEqual(s.row(10), "DATA FILE NAME =")
        highs = result.containing("HIGHS AND LOWS IN FEET.")
        self.assertIn(DARWIN_LINE, highs.rows)
        # The printer file is written here, not in the installed folder.
        self.assertIn(DARWIN_LINE.encode("cp437"), result.printed)
        self.assertEqual(sorted(os.listdir(self.installed)),
                         ["BOSTON.TXT", "DARWIN.TXT", "STALIST.T&C"])

    def test_the_current_folder_comes_first(self):
        # Here: a list of its own, and a BOSTON.TXT that holds Seattle.
        with open(os.path.join(self.work, "STALIST.T&C"), "wb") as f:
            f.write(b"MY OWN LIST" + b" " * 52 + b"BOSTON.TXT\r\n")
        shutil.copy(os.path.join(ts.STATIONS_DIR, "SEATTLE.TXT"),
                    os.path.join(self.work, "BOSTON.TXT"))
        result = self.run_case("BOSTON.TXT")
        self.assertEqual(result.status, 0, result.stderr)
        s = result.containing("TIDAL CONSTANTS")
        self.assertTrue(s.row(7).startswith("MY OWN LIST"), s)
        self.assertEqual(s.row(8), "")
        self.assertIn("SEATTLE WA (9447130)", result.containing("HIGHS AND LOWS IN FEET.").rows)
        # A name only the installed folder has is still read from there.
        result = self.run_case("DARWIN.TXT")
        self.assertIn(DARWIN_LINE, result.containing("HIGHS AND LOWS IN FEET.").rows)

    def test_a_name_found_nowhere_is_retyped(self):
        keys = TITLE_KEYS + ts.lines("NOPE.TXT", "DARWIN.TXT", "2026/12/01", "2026/12/01") + \
            HIGHS_AND_LOWS
        result = ts.run(PROGRAM, keys, self.work, env={"TIDE_STATIONS": self.installed})
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.containing("FILE NOT FOUND - RETYPE").row(11),
                         "FILE NOT FOUND - RETYPE")

    def test_an_install_prefix_is_found_from_the_program(self):
        # prefix/bin/tidepred finds prefix/share/tidepred/stations without the setting.
        prefix = tempfile.mkdtemp(prefix="tide-prefix-")
        self.addCleanup(shutil.rmtree, prefix, True)
        os.makedirs(os.path.join(prefix, "bin"))
        os.makedirs(os.path.join(prefix, "share", "tidepred"))
        program = os.path.join(prefix, "bin", "tidepred")
        shutil.copy(PROGRAM, program)
        shutil.copytree(self.installed, os.path.join(prefix, "share", "tidepred", "stations"))
        keys = TITLE_KEYS + ts.lines("DARWIN.TXT", "2026/12/01", "2026/12/01") + HIGHS_AND_LOWS
        result = ts.run(program, keys, self.work, env={"TIDE_STATIONS": ""})  # empty: unset
        self.assertEqual(result.status, 0, result.stderr)
        self.assertTrue(result.containing("TIDAL CONSTANTS").row(7).startswith(DARWIN_LINE))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
