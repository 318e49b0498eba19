"""STATION from the installed catalogue: an id gives the predictions of the station
file `tidepred-station add` writes for it (the shipped files are such files),
--zone auto takes its zone, words must match one station, and `tidepred stations`
lists as `tidepred-station find` does. A station file is read without the
catalogue."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None


def run(args, cwd, env=None, program=None):
    full = dict(os.environ, TIDE_STATIONS=ts.STATIONS_DIR)
    full.update(env or {})
    done = subprocess.run([program or PROGRAM] + args, cwd=cwd, env=full, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=120)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


class CatalogueStations(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.empty = tempfile.mkdtemp(prefix="tide-e2e-")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.empty, ignore_errors=True)

    def test_an_id_predicts_as_the_station_file_add_writes(self):
        for station_id, name, offset in (("noaa/8443970", "BOSTON.TXT", "-5"),
                                         ("noaa/ACT6651", "CHASHARB.TXT", "-5")):
            with self.subTest(station=station_id):
                status, by_id, err = run(["events", station_id, "2026-07-01", "2026-07-03",
                                          "--format", "csv"], self.empty)
                self.assertEqual(status, 0, err)
                _, by_file, _ = run(["events", name, "2026-07-01", "2026-07-03", "--format", "csv",
                                     "--utc-offset", offset], ts.STATIONS_DIR)
                self.assertEqual(by_id, by_file)
                self.assertIn("-05:00,", by_id)

    def test_heights_without_a_datum_offset_say_they_are_from_mean_sea_level(self):
        # Fort Wadsworth's chart datum (STND) has no published offset: its lows are
        # near -2.4 ft, below mean sea level, not below a chart datum.
        status, out, err = run(["events", "noaa/8519024", "2026-07-01"], self.empty)
        self.assertEqual(status, 0, err)
        self.assertEqual(out.split("\n")[1],
                         "High and low waters in feet relative to mean sea level, times in UTC-05:00")
        status, out, err = run(["events", "noaa/8443970", "2026-07-01"], self.empty)
        self.assertEqual(status, 0, err)
        self.assertEqual(out.split("\n")[1], "High and low waters in feet, times in UTC-05:00")

    def test_zone_auto_takes_the_catalogue_zone(self):
        status, out, err = run(["hourly", "noaa/8443970", "2026-07-01", "--zone", "auto",
                                "--format", "json"], self.empty)
        self.assertEqual(status, 0, err)
        self.assertIn('"timeZone":"America/New_York"', out)
        self.assertIn('"time":"2026-07-01T00:00:00-04:00"', out)

    def test_words_that_match_one_station_name_it(self):
        status, out, err = run(["at", "fort sumter", "2026-07-01T12:00"], self.empty)
        self.assertEqual(status, 0, err)
        self.assertTrue(out.startswith("CHARLESTON HARBOR OFF FORT SUMTER SC CURRENT (ACT6651)\n"), out)

    def test_words_that_match_several_stations_list_them(self):
        status, out, err = run(["events", "boston", "2026-07-01"], self.empty)
        self.assertEqual((status, out), (2, ""))
        lines = err.splitlines()
        self.assertRegex(lines[0], r"^tidepred events: STATION 'boston' matches \d+ catalogue "
                                   r"stations: give a file, an id or more words$")
        self.assertTrue(any(l.startswith("noaa/8443970 ") for l in lines[1:]), err)

    def test_nothing_matching_is_a_usage_error(self):
        status, _, err = run(["events", "zzqx no such place", "2026-07-01"], self.empty)
        self.assertEqual(status, 2)
        self.assertEqual(err, "tidepred events: STATION 'zzqx no such place' is no station file, "
                              "catalogue id or name of a catalogue station\n")

    def test_a_station_file_of_the_installed_folder_is_found(self):
        status, out, err = run(["events", "SEATTLE.TXT", "2026-07-01"], self.empty)
        self.assertEqual(status, 0, err)
        self.assertTrue(out.startswith("SEATTLE WA (9447130)\n"))

    def test_a_station_file_is_read_without_the_catalogue(self):
        broken = tempfile.mkdtemp(prefix="tide-e2e-")
        try:
            with open(os.path.join(broken, "catalogue.csv"), "w") as f:
                f.write("not,a,catalogue\n")
            env = {"TIDE_STATIONS": broken}
            status, _, err = run(["events", "BOSTON.TXT", "2026-07-01"], ts.STATIONS_DIR, env)
            self.assertEqual(status, 0, err)
            status, _, err = run(["events", "noaa/8443970", "2026-07-01"], ts.STATIONS_DIR, env)
            self.assertEqual(status, 1)
            self.assertTrue(err.startswith("tidepred events: " + broken), err)
        finally:
            shutil.rmtree(broken, ignore_errors=True)


class StationsCommand(unittest.TestCase):
    def test_lists_as_tidepred_station_find(self):
        tool = os.path.join(os.environ.get("TIDE_BUILD_DIR", os.path.dirname(PROGRAM)),
                            "tidepred-station")
        for args in (["boston", "--kind", "tide"], ["--near", "32.75,-79.87", "--limit", "5"],
                     ["sao", "paulo"], [], ["--kind", "current", "--limit", "3"]):
            with self.subTest(args=args):
                status, ours, _ = run(["stations", *args], ts.STATIONS_DIR)
                self.assertEqual(status, 0)
                _, theirs, _ = run(["find", *args], ts.STATIONS_DIR, program=tool)
                self.assertEqual(ours, theirs)
                self.assertGreater(len(ours.splitlines()), 0)

    def test_no_match_is_status_1_and_a_bad_option_status_2(self):
        status, out, err = run(["stations", "zzqx"], ts.STATIONS_DIR)
        self.assertEqual((status, out, err), (1, "", "tidepred stations: no station matches \"zzqx\"\n"))
        status, _, err = run(["stations", "--kind", "river"], ts.STATIONS_DIR)
        self.assertEqual((status, err), (2, "tidepred stations: --kind 'river' is not tide or current\n"))
        status, _, err = run(["stations", "--near", "95,0"], ts.STATIONS_DIR)
        self.assertEqual(status, 2, err)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
