"""STATION from the installed catalogue: an id predicts close to the station file
`tidepred-station add` writes for it (the shipped files are such files; the id
by its agency's convention, the file by the dialog's formulas),
--zone auto takes its zone, words choose the best-matching station when it
alone is best (and say so on standard error), and `tidepred stations`
lists as `tidepred-station find` does. A station file is read without the
catalogue."""

import json
import re
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from datetime import datetime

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

    def test_an_id_predicts_close_to_the_station_file_add_writes(self):
        # The same constants, the id by NOAA's convention and the file by the
        # dialog's formulas: Schureman's node factors (his rounded means, a few
        # in ten thousand to 3% from the dialog's ones) and M1's argument
        # (20 degrees apart) move these days' turning points by 12 and 19
        # seconds and their values by 0.006 ft or kn at most; a year's flattest
        # floods at Charleston move up to 204 seconds.
        for station_id, name, offset in (("noaa/8443970", "BOSTON.TXT", "-5"),
                                         ("noaa/ACT6651", "CHASHARB.TXT", "-5")):
            with self.subTest(station=station_id):
                status, by_id, err = run(["events", station_id, "2026-07-01", "2026-07-03",
                                          "--format", "csv", "--standard-time"], self.empty)
                self.assertEqual(status, 0, err)
                _, by_file, _ = run(["events", name, "2026-07-01", "2026-07-03", "--format", "csv",
                                     "--utc-offset", offset], ts.STATIONS_DIR)
                id_rows = [line.split(",") for line in by_id.splitlines()[1:]]
                file_rows = [line.split(",") for line in by_file.splitlines()[1:]]
                self.assertGreater(len(id_rows), 10)
                self.assertEqual([r[2] for r in id_rows], [r[2] for r in file_rows])
                # Heights name their datum, which a file does not know.
                if by_id.startswith("time,value,event,datum\r\n"):
                    self.assertEqual({r[3] for r in id_rows}, {"MLLW"})
                    self.assertEqual({r[3] for r in file_rows}, {"station file"})
                else:
                    self.assertTrue(by_id.startswith("time,value,event\r\n"), by_id[:40])
                for a, b in zip(id_rows, file_rows):
                    seconds = abs((datetime.fromisoformat(a[0]) -
                                   datetime.fromisoformat(b[0])).total_seconds())
                    self.assertLessEqual(seconds, 30, (a, b))
                    self.assertLessEqual(abs(float(a[1]) - float(b[1])), 0.01, (a, b))
                self.assertIn("-05:00,", by_id)

    def test_times_are_the_stations_civil_time_and_heights_its_units(self):
        # Brest: 34 of the 37 and 12 of its 16 others (not 3L2 3N2 R3
        # T3, which the general model leaves out); Alesund: 29 and 20 of
        # 24 (not ALP2 ETA2 GAM2 M(KS)2). Boston has the 37 alone.
        for station_id, zone, units, used in (
                ("noaa/8443970", "America/New_York", "feet above MLLW", ""),
                ("ticon/brest-822-fra-uhslc_fd", "Europe/Paris", "metres above LAT",
                 ", from 46 constituents"),
                ("kartverket/AES", "Europe/Oslo", "metres above CD", ", from 49 constituents")):
            with self.subTest(station=station_id):
                status, out, err = run(["events", station_id, "2026-07-01"], self.empty)
                self.assertEqual(status, 0, err)
                self.assertEqual(out.splitlines()[1],
                                 f"High and low waters in {units}{used}, times in {zone}")
                _, default, _ = run(["hourly", station_id, "2026-07-01", "--format", "csv"],
                                    self.empty)
                _, auto, _ = run(["hourly", station_id, "2026-07-01", "--format", "csv",
                                  "--zone", "auto", "--units", units.split()[0]], self.empty)
                self.assertEqual(default, auto)
        _, feet, _ = run(["at", "ticon/brest-822-fra-uhslc_fd", "2026-07-01T12:00", "--units",
                          "ft", "--format", "csv"], self.empty)
        _, metres, _ = run(["at", "ticon/brest-822-fra-uhslc_fd", "2026-07-01T12:00", "--format",
                            "csv"], self.empty)
        self.assertAlmostEqual(float(feet.splitlines()[1].split(",")[1]) * 0.3048,
                               float(metres.splitlines()[1].split(",")[1]), delta=0.001)

    def test_a_station_with_more_than_the_37_says_how_many_it_used(self):
        # Nantes Salorges: 34 of the 37 and MA2 MB2 2MS6 EP2 2MK5 2MO5 MKS2 MSQM
        # MTM N4 S3 SGM of its others; JSON says so in "constituents", a station of the
        # 37 has no such field.
        status, out, err = run(["events", "ticon/6143", "2027-01-01", "--format", "json"],
                               self.empty)
        self.assertEqual(status, 0, err)
        self.assertEqual(json.loads(out)["constituents"], 46)
        _, boston, _ = run(["events", "noaa/8443970", "2027-01-01", "--format", "json"],
                           self.empty)
        self.assertNotIn("constituents", json.loads(boston))
        for command in (["hourly", "ticon/6143", "2027-01-01"],
                        ["at", "ticon/6143", "2027-01-01T12:00"]):
            status, out, err = run(command, self.empty)
            self.assertEqual(status, 0, err)
            self.assertIn(", from 46 constituents, times in Europe/Paris", out.splitlines()[1])

    def test_heights_without_a_datum_offset_say_they_are_from_mean_sea_level(self):
        # Fort Wadsworth's chart datum (STND) has no published offset: its lows are
        # near -2.4 ft, below mean sea level, not below a chart datum.
        status, out, err = run(["events", "noaa/8519024", "2026-07-01"], self.empty)
        self.assertEqual(status, 0, err)
        self.assertEqual(out.split("\n")[1],
                         "High and low waters in feet relative to mean sea level, times in America/New_York")
        status, out, err = run(["events", "noaa/8443970", "2026-07-01"], self.empty)
        self.assertEqual(status, 0, err)
        self.assertEqual(out.split("\n")[1],
                         "High and low waters in feet above MLLW, times in America/New_York")

    def test_zone_auto_takes_the_catalogue_zone(self):
        status, out, err = run(["hourly", "noaa/8443970", "2026-07-01", "--zone", "auto",
                                "--format", "json"], self.empty)
        self.assertEqual(status, 0, err)
        self.assertIn('"timeZone":"America/New_York"', out)
        self.assertIn('"time":"2026-07-01T00:00:00-04:00"', out)

    def test_words_that_match_one_station_name_it(self):
        # "fort sumter" alone also names subordinate stations of Fort Sumter Range.
        status, out, err = run(["at", "off fort sumter", "2026-07-01T12:00"], self.empty)
        self.assertEqual(status, 0, err)
        self.assertTrue(out.startswith("CHARLESTON HARBOR OFF FORT SUMTER SC CURRENT (ACT6651)\n"), out)

    def test_words_predict_as_the_id_of_the_station_they_name(self):
        # The words are searched in the descriptions; the station is then read whole.
        by_words = run(["events", "off fort sumter", "2026-07-01"], self.empty)
        by_id = run(["events", "noaa/ACT6651", "2026-07-01"], self.empty)
        self.assertEqual(by_words[0], 0, by_words[2])
        self.assertEqual(by_words[1], by_id[1])
        self.assertGreater(len(by_words[1].splitlines()), 5)

    def test_words_choose_the_best_station_and_say_so(self):
        for words, said in (("Boston", "Boston (noaa/8443970)"),
                            ("Honolulu", "Honolulu (noaa/1612340)"),
                            ("boston light", "Boston Light (noaa/8444162)"),
                            # A TICON station is named by the short id the lists show.
                            ("Brest", "Brest (ticon/822)")):
            with self.subTest(words=words):
                status, out, err = run(["events", words, "2026-07-01", "--format", "csv"],
                                       self.empty)
                self.assertEqual((status, err), (0, f"tidepred: {said}\n"))
                station_id = said.split("(")[1].rstrip(")")
                _, by_id, by_id_err = run(["events", station_id, "2026-07-01", "--format", "csv"],
                                          self.empty)
                self.assertEqual((out, by_id_err), (by_id, ""))
        status, _, err = run(["events", "Boston", "2026-07-01", "--quiet"], self.empty)
        self.assertEqual((status, err), (0, ""))

    def test_words_that_match_several_equally_list_them(self):
        status, out, err = run(["events", "sydney", "2026-07-01"], self.empty)
        self.assertEqual((status, out), (2, ""))
        lines = err.splitlines()
        self.assertRegex(lines[0], r"^tidepred events: \d+ stations match 'sydney': add words or "
                                   r"give an id$")
        self.assertLessEqual(len(lines[0]), 80)
        self.assertTrue(lines[1].startswith("ticon/60370 "), err)

    def test_long_words_that_match_several_are_shortened_to_fit_the_line(self):
        # Woods Hole's tide and current stations, in words of any length.
        for words in ("woods hole massachusetts", "woods hole " * 8 + "massachusetts"):
            for command in ("events", "calendar"):
                with self.subTest(words=words, command=command):
                    status, out, err = run([command, words], self.empty)
                    self.assertEqual((status, out), (2, ""))
                    lines = err.splitlines()
                    found = re.match(rf"^tidepred {command}: \d+ stations match '(.*)\u2026': "
                                     r"add words or give an id$", lines[0])
                    self.assertIsNotNone(found, lines[0])
                    self.assertEqual(len(lines[0]), 80)
                    self.assertTrue(words.startswith(found.group(1)), lines[0])
                    self.assertIn(" Woods Hole ", lines[1])

    def test_an_id_must_match_exactly(self):
        status, out, err = run(["events", "noaa/844397", "2026-07-01"], self.empty)
        self.assertEqual((status, out), (2, ""))
        self.assertEqual(err, "tidepred events: STATION 'noaa/844397' is no station file nor the "
                              "id of a catalogue station\n")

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


class SubordinateAndShortIds(unittest.TestCase):
    """A subordinate station is listed with its reference (its predictions:
    subordinate_stations_test.py). A TICON-4 station answers to its short id
    as to its long one."""

    def test_stations_marks_a_subordinate_with_its_reference(self):
        status, out, _ = run(["stations", "woods", "hole", "--limit", "0"], ts.STATIONS_DIR)
        self.assertEqual(status, 0)
        rows = {line.split()[0]: line for line in out.splitlines()}
        self.assertRegex(rows["noaa/8447939"], r"^noaa/8447939 +tide +sub of noaa/8452660 +Little Harbor ")
        self.assertRegex(rows["noaa/8447930"], r"^noaa/8447930 +tide {2,}Oceanographic Institution ")
        self.assertNotIn("sub of", rows["noaa/8447930"])

    def test_a_short_id_predicts_as_the_long_id(self):
        status, short, err = run(["events", "ticon/6143", "2027-01-01"], ts.STATIONS_DIR)
        self.assertEqual(status, 0, err)
        status, long, _ = run(["events", "ticon/nantes_salorges-6143-fra-refmar", "2027-01-01"],
                              ts.STATIONS_DIR)
        self.assertEqual(status, 0)
        self.assertEqual(short, long)
        status, out, _ = run(["stations", "nantes", "salorges"], ts.STATIONS_DIR)
        self.assertTrue(out.startswith("ticon/6143 "), out)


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

    def test_near_takes_a_pasted_position(self):
        for position in ("48.38,-4.49", "48.38, -4.49", "48.38 -4.49", "48.38N 4.49W",
                         "4.49W, 48.38N"):
            with self.subTest(position=position):
                status, out, err = run(["stations", "--near", position, "--limit", "1"],
                                       ts.STATIONS_DIR)
                self.assertEqual(status, 0, err)
                self.assertTrue(out.startswith("ticon/822 "), out)
        status, _, err = run(["stations", "--near", "48.38N 4.49N"], ts.STATIONS_DIR)
        self.assertEqual((status, err), (2, "tidepred stations: --near '48.38N 4.49N' is not a "
                                            "position: expected LAT,LON in degrees (48.38,-4.49 "
                                            "or 48.38N 4.49W)\n"))
        # Two words without quotes whose second is no longitude stay two words.
        status, _, err = run(["stations", "--near", "48.38N", "4.49N"], ts.STATIONS_DIR)
        self.assertEqual((status, err), (2, "tidepred stations: --near '48.38N' is not a "
                                            "position: expected LAT,LON in degrees (48.38,-4.49 "
                                            "or 48.38N 4.49W)\n"))

    def test_near_takes_a_position_of_two_words_without_quotes(self):
        tool = os.path.join(os.environ.get("TIDE_BUILD_DIR", os.path.dirname(PROGRAM)),
                            "tidepred-station")
        for words in (["48.38N", "4.49W"], ["48.38", "-4.49"], ["48.38,", "-4.49"],
                      ["--near=48.38n", "4.49w"]):
            near = words if words[0].startswith("--") else ["--near", *words]
            with self.subTest(words=words):
                status, out, err = run(["stations", *near, "--limit", "1"], ts.STATIONS_DIR)
                self.assertEqual(status, 0, err)
                self.assertTrue(out.startswith("ticon/822 "), out)
                status, theirs, err = run(["find", *near, "--limit", "1"], ts.STATIONS_DIR,
                                          program=tool)
                self.assertEqual((status, theirs), (0, out), err)
        # The words after the position are the search's.
        status, out, _ = run(["stations", "--near", "48.38N", "4.49W", "conquet"],
                             ts.STATIONS_DIR)
        self.assertEqual(status, 0)
        self.assertEqual([line.split()[0] for line in out.splitlines()], ["ticon/152"])

    def test_a_terminal_gets_rows_of_80_columns(self):
        import pty
        for args in (["river", "--limit", "0"], ["boston", "--near", "42.35,-71.05"]):
            with self.subTest(args=args):
                leader, follower = pty.openpty()
                proc = subprocess.Popen([PROGRAM, "stations", *args], cwd=ts.STATIONS_DIR,
                                        stdout=follower, stderr=subprocess.DEVNULL,
                                        stdin=subprocess.DEVNULL)
                os.close(follower)
                shown = b""
                while True:
                    try:
                        piece = os.read(leader, 65536)
                    except OSError:
                        break
                    if not piece:
                        break
                    shown += piece
                os.close(leader)
                self.assertEqual(proc.wait(timeout=60), 0)
                lines = shown.decode("utf-8").replace("\r\n", "\n").splitlines()
                self.assertGreater(len(lines), 1)
                for line in lines:
                    self.assertLessEqual(len(line), 80, line)
                self.assertTrue(any("\u2026" in line for line in lines))
                _, piped, _ = run(["stations", *args], ts.STATIONS_DIR)
                _, wide, _ = run(["stations", *args, "--wide"], ts.STATIONS_DIR)
                self.assertEqual(piped, wide)
                self.assertTrue(any(len(line) > 80 for line in piped.splitlines()))

    def test_no_match_is_status_1_and_a_bad_option_status_2(self):
        status, out, err = run(["stations", "zzqx"], ts.STATIONS_DIR)
        self.assertEqual((status, out, err), (1, "", "tidepred stations: no station matches \"zzqx\"\n"))
        status, _, err = run(["stations", "--kind", "river"], ts.STATIONS_DIR)
        self.assertEqual((status, err), (2, "tidepred stations: --kind 'river' is not tide or current\n"))
        status, _, err = run(["stations", "--near", "95,0"], ts.STATIONS_DIR)
        self.assertEqual(status, 2, err)
        for limit in ("-1", "1.5", "x"):
            status, _, err = run(["stations", "--limit", limit], ts.STATIONS_DIR)
            self.assertEqual((status, err), (2, f"tidepred stations: --limit '{limit}' is not a "
                                                "whole number from 0 (all) to 1000000000\n"))

    def test_search_options_are_refused_in_these_words(self):
        for args, said in (
                (["--near", "42.3"], "--near '42.3' is not a position: expected LAT,LON in degrees "
                 "(48.38,-4.49 or 48.38N 4.49W)"),
                (["--near", "91,0"], "--near '91,0' has a latitude outside -90..90"),
                (["--near", "0,-181"], "--near '0,-181' has a longitude outside -180..180"),
                (["--near", "north,0"], "--near latitude 'north' is not a number"),
                (["--near", "0,1d2"], "--near longitude '1d2' is not a number"),
                (["--kind", "tides"], "--kind 'tides' is not tide or current"),
                (["--limit", "2.5"], "--limit '2.5' is not a whole number from 0 (all) to 1000000000"),
                (["--limit", "-1"], "--limit '-1' is not a whole number from 0 (all) to 1000000000")):
            with self.subTest(args=args):
                status, out, err = run(["stations", "x", *args], ts.STATIONS_DIR)
                self.assertEqual((status, out, err), (2, "", f"tidepred stations: {said}\n"))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
