"""events --mark LEVEL lists each time the water (or the current) passes LEVEL,
in the output's units and datum, as "mark rising" or "mark falling": the value
at each is LEVEL to the printed precision, the curve is on either side of it a
minute before and after, and every rise or fall between a low and a high that
straddle LEVEL has exactly one."""

import datetime
import os
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None


def run(*args, cwd=None):
    return ts.run_command(PROGRAM, *args, cwd=cwd)


def csv_rows(*args, cwd=None):
    status, out, err = run(*args, "--format", "csv", cwd=cwd)
    assert status == 0, err
    return [line.split(",") for line in out.splitlines()[1:]]


class LevelMarks(unittest.TestCase):
    def check(self, station, level, *options, cwd=None):
        rows = csv_rows("events", station, "2026-07-01", "+4d", "--mark", level, *options,
                        cwd=cwd)
        marks = [r for r in rows if r[2].startswith("mark")]
        turns = [r for r in rows if not r[2].startswith("mark") and not r[2].startswith("slack")]
        self.assertGreater(len(marks), 3)
        for mark in marks:
            self.assertEqual(mark[1], f"{float(level):.3f}", mark)
            # A minute either side the curve is below, then above (rising).
            moment = datetime.datetime.fromisoformat(mark[0])
            around = [(moment + datetime.timedelta(minutes=m)).strftime("%Y-%m-%dT%H:%M:%S")
                      for m in (-1, 1)]
            values = [float(r[1]) for r in csv_rows("at", station, *around, *options, cwd=cwd)]
            below, above = (values[0], values[1]) if mark[2] == "mark rising" else (values[1],
                                                                                     values[0])
            self.assertLess(below, float(level), mark)
            self.assertGreater(above, float(level), mark)
        # Between turning points on either side of LEVEL, one mark; else none.
        listed = [r for r in rows if not r[2].startswith("slack")]
        for a, b in zip(turns, turns[1:]):
            between = listed[listed.index(a) + 1:listed.index(b)]
            straddle = (float(a[1]) - float(level)) * (float(b[1]) - float(level)) < 0
            self.assertEqual(len(between), 1 if straddle else 0, (a, b, between))
            if straddle:
                self.assertEqual(between[0][2],
                                 "mark rising" if float(b[1]) > float(a[1]) else "mark falling")
        return rows

    def test_boston_in_feet_above_mllw(self):
        self.check("noaa/8443970", "5")

    def test_in_metres_above_another_datum(self):
        self.check("noaa/8443970", "0.25", "--units", "m", "--datum", "MSL")

    def test_brest_a_subordinate_a_station_file_and_a_current(self):
        self.check("ticon/brest-822-fra-uhslc_fd", "4.5")
        self.check("noaa/8443838", "3")
        self.check("BOSTON.TXT", "2.5", cwd=ts.STATIONS_DIR)
        rows = self.check("noaa/ACT6651", "-1")
        self.assertIn("mark falling", {r[2] for r in rows})

    def test_a_level_never_reached_has_no_mark_and_a_bad_one_is_refused(self):
        rows = csv_rows("events", "noaa/8443970", "2026-07-01", "--mark", "40")
        self.assertFalse([r for r in rows if r[2].startswith("mark")])
        self.assertEqual(run("events", "noaa/8443970", "--mark", "high"),
                         (2, "", "tidepred events: --mark 'high' is not a number\n"))

    def test_the_text_lists_the_marks_among_the_tides(self):
        _, out, _ = run("events", "noaa/8443970", "2026-07-01", "--mark", "5")
        self.assertIn("2026-07-01 04:09 -04:00      5.00  mark falling\n", out)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
