"""tidepred now STATION: the value at the minute (as `at` gives it), rising or
falling at the rate `at` gives, and the last and next high and low (slack
water, maximum flood and ebb for a current) exactly as `events` lists them,
with the minutes until each."""

import datetime
import json
import os
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None


def run(*args, cwd=None):
    return ts.run_command(PROGRAM, *args, cwd=cwd)


def csv(*args, cwd=None):
    status, out, err = run(*args, "--format", "csv", cwd=cwd)
    assert status == 0, err
    return [line.split(",") for line in out.splitlines()[1:]]


class Now(unittest.TestCase):
    def check(self, station, moment, kinds, cwd=None):
        rows = csv("now", station, "--time", moment, cwd=cwd)
        now, events = rows[0], rows[1:]
        at = csv("at", station, moment, cwd=cwd)[0]
        self.assertEqual(now[:3], at[:3])
        self.assertEqual(now[3:5], ["now", "0"])
        listed = csv("events", station, moment[:10], "+3d", cwd=cwd) + csv(
            "events", station, (datetime.date.fromisoformat(moment[:10]) -
                                datetime.timedelta(days=2)).isoformat(), "+2d", cwd=cwd)
        by_time = {r[0]: r for r in listed}
        start = datetime.datetime.fromisoformat(now[0])
        self.assertEqual(sorted(e[3] for e in events if not e[3].startswith("slack")),
                         sorted(kinds * 2))
        for event in events:
            self.assertEqual(by_time[event[0]][1:3], [event[1], event[3]])
            when = datetime.datetime.fromisoformat(event[0])
            self.assertAlmostEqual(int(event[4]), (when - start).total_seconds() / 60, delta=1)
        # The last of each kind is before, the next after, with none between.
        for kind in kinds:
            last, following = [e for e in events if e[3] == kind]
            self.assertLess(int(last[4]), 0)
            self.assertGreater(int(following[4]), 0)
            between = [r for r in listed if r[2] == kind and last[0] < r[0] < following[0]]
            self.assertEqual(between, [])
        return rows

    def test_boston_brest_a_subordinate_and_a_station_file(self):
        self.check("noaa/8443970", "2026-07-01T12:00", ["high", "low"])
        self.check("ticon/brest-822-fra-uhslc_fd", "2026-12-24T08:30", ["high", "low"])
        self.check("noaa/8443838", "2027-03-14T04:30", ["high", "low"])
        self.check("BOSTON.TXT", "2026-07-01T12:00", ["high", "low"], cwd=ts.STATIONS_DIR)

    def test_a_current_says_flood_or_ebb_and_its_direction(self):
        self.check("noaa/ACT6651", "2026-07-01T12:00", ["max flood", "max ebb"])
        _, out, _ = run("now", "noaa/ACT6651", "--time", "2026-07-01T12:00", "--format", "json")
        now = json.loads(out)
        self.assertEqual((now["state"], now["direction"], now["trend"]),
                         ("ebb", 133, "strengthening"))
        self.assertLess(now["value"], 0)
        self.assertEqual(len([e for e in now["events"] if e["event"].startswith("slack")]), 2)

    def test_the_text_says_rising_and_how_long_until_each(self):
        _, out, _ = run("now", "noaa/8443970", "--time", "2026-07-01T12:00")
        lines = out.splitlines()
        self.assertEqual(lines[1], "Heights in feet above MLLW, times in America/New_York")
        # The value and rate of `at` for the same minute (7.87 ft, 1.324 ft an hour).
        self.assertEqual(lines[3], "now        2026-07-01 12:00 -04:00  7.87 ft, rising, "
                                   "1.32 ft an hour")
        self.assertEqual(lines[6], "next high  2026-07-01 13:19 -04:00  8.75 ft  in 1 h 19 min")

    def test_without_time_it_is_this_minute(self):
        rows = csv("now", "noaa/8443970")
        shown = datetime.datetime.fromisoformat(rows[0][0])
        self.assertLess(abs((shown - datetime.datetime.now(datetime.timezone.utc)).total_seconds()),
                        90)

    def test_bad_arguments_are_one_line(self):
        for args, said in ((["noaa/8443970", "--time", "noon"],
                            "--time 'noon' is not a date and time: expected YYYY-MM-DD HH:MM"),):
            with self.subTest(args=args):
                status, out, err = run("now", *args)
                self.assertEqual((status, out), (2, ""))
                self.assertTrue(err.startswith("tidepred now: --time 'noon'"), err)
        status, _, err = run("now", "noaa/8443970", "tomorrow")
        self.assertEqual(status, 2)
        self.assertIn("see 'tidepred now --help'", err)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
