"""The command line computes every time with the case of its UTC calendar year:
a day's events are the same in a one-day, a one-month and a ten-year range; years
meet at New Year without a turning point lost or listed twice; the official NOAA
high and low waters of Corte Madera Creek (noaa/9414874, published tables) are
matched within 2 minutes. `events` lists every turning point, the close pair of
Charleston's flood of 1941-09-30 included."""

import csv
import io
import os
import subprocess
import sys
import unittest
from datetime import datetime

import tidescript as ts

PROGRAM = None


def events(*args):
    env = dict(os.environ, TIDE_STATIONS=ts.STATIONS_DIR)
    done = subprocess.run([PROGRAM, "events", *args, "--format", "csv"], cwd=ts.STATIONS_DIR,
                          env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    if done.returncode != 0:
        raise AssertionError(f"{args}: status {done.returncode}: {done.stderr.decode()}")
    return list(csv.DictReader(io.StringIO(done.stdout.decode("utf-8"), newline="")))


def of_day(rows, day):
    return [r for r in rows if r["time"].startswith(day)]


def turning_points(rows):
    return [r for r in rows if not r["event"].startswith("slack")]


def is_maximum(event):
    return event in ("high", "max flood", "min ebb")


def when(text):
    return datetime.fromisoformat(text.replace("Z", "+00:00"))


class SpanDoesNotMatter(unittest.TestCase):
    def test_a_day_is_the_same_in_a_day_a_month_and_ten_years(self):
        for station, options in (("noaa/9414290", ["--utc"]), ("BOSTON.TXT", []),
                                 ("CHASHARB.TXT", [])):
            with self.subTest(station=station):
                day = of_day(events(station, "2026-10-17", *options), "2026-10-17")
                self.assertGreaterEqual(len(day), 3)
                month = events(station, "2026-10-01", "2026-10-31", *options)
                years = events(station, "2020-01-01", "2029-12-31", *options)
                self.assertEqual(of_day(month, "2026-10-17"), day)
                self.assertEqual(of_day(years, "2026-10-17"), day)

    def test_years_meet_at_new_year_without_a_loss_or_a_double(self):
        for station in ("noaa/9414290", "noaa/8443970", "noaa/ACT6651"):
            with self.subTest(station=station):
                across = events(station, "2026-12-30", "2027-01-02", "--utc")
                apart = (events(station, "2026-12-30", "2026-12-31", "--utc")
                         + events(station, "2027-01-01", "2027-01-02", "--utc"))
                self.assertEqual(across, apart)
                points = turning_points(across)
                for a, b in zip(points, points[1:]):
                    self.assertNotEqual(is_maximum(a["event"]), is_maximum(b["event"]), (a, b))


class OfficialTables(unittest.TestCase):
    # Corte Madera Creek's published high and low waters (NOAA CO-OPS, feet
    # above MLLW, times in UTC), around New Year 2027 and on two other days.
    OFFICIAL = [
        ("2026-10-17T06:31", "low"), ("2026-10-17T14:04", "high"),
        ("2026-10-17T18:13", "low"), ("2026-10-17T23:44", "high"),
        ("2026-12-31T14:16", "high"), ("2026-12-31T21:21", "low"),
        ("2027-01-01T03:17", "high"), ("2027-01-01T08:17", "low"),
        ("2027-01-01T15:00", "high"), ("2027-07-04T14:16", "low"),
    ]

    def test_high_and_low_waters_within_two_minutes(self):
        rows = events("noaa/9414874", "2026-10-17", "2027-07-04", "--utc")
        for time, kind in self.OFFICIAL:
            official = when(time + ":00Z")
            near = [abs((when(r["time"]) - official).total_seconds()) for r in rows
                    if r["event"] == kind]
            self.assertLessEqual(min(near), 120, (time, kind))


class EveryTurningPoint(unittest.TestCase):
    def test_the_close_maxima_of_a_flood(self):
        rows = turning_points(events("CHASHARB.TXT", "1941-09-30"))
        noon = [(r["time"][11:16], r["event"], r["value"]) for r in rows
                if "T12:" <= r["time"][10:14] < "T15:"]
        self.assertEqual([(e, v[:4]) for _, e, v in noon],
                         [("max flood", "1.34"), ("min flood", "1.34"), ("max flood", "1.36")])
        self.assertEqual([t[:4] for t, _, _ in noon], ["12:5", "13:1", "14:1"])


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
