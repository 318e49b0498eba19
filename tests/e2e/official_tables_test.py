"""A catalogue station predicts as the agency that published its constants does:
NOAA's published high and low waters (tests/fixtures/official) are matched by
`tidepred events` for the NOAA id. Everett's table, whose diurnal tide carries a
large M1, is matched within 0.01 ft and a minute (heights published to three
decimals, times to the minute); Corte Madera Creek's and Silver Eel Pond's
(heights to 0.1 ft) no worse than the dialog's formulas matched them: medians
of 22 seconds and 0.025 and 0.024 ft, at most 107 and 73 seconds and 0.069 and
0.058 ft. An extra catalogue constituent of 0.01 mm moves no event by more than
a second: the model depends on where the constants come from, not on how many
there are."""

import csv
import io
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import unittest
from datetime import datetime, timedelta

import tidescript as ts

PROGRAM = None
FIXTURES = os.path.join(ts.SOURCE_DIR, "tests", "fixtures", "official")


def when(text):
    return datetime.fromisoformat(text.replace("Z", "+00:00"))


def events(station, first, last, stations=ts.STATIONS_DIR):
    env = dict(os.environ, TIDE_STATIONS=stations)
    done = subprocess.run([PROGRAM, "events", station, first, last, "--utc", "--format", "csv",
                           "--quiet"], cwd=tempfile.gettempdir(), env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=120)
    if done.returncode != 0:
        raise AssertionError(f"{station}: status {done.returncode}: {done.stderr.decode()}")
    return [(when(r["time"]), r["event"], float(r["value"]))
            for r in csv.DictReader(io.StringIO(done.stdout.decode("utf-8"), newline=""))]


def official_table(name):
    station, rows = None, []
    with open(os.path.join(FIXTURES, name), encoding="utf-8") as table:
        for line in table:
            line = line.strip()
            if line.startswith("#station="):
                station = line.split("=", 1)[1]
            if not line or line.startswith("#") or line.startswith("utc,"):
                continue
            time, kind, height = line.split(",")
            rows.append((when(time), "high" if kind == "H" else "low", float(height)))
    return station, rows


def differences(name):
    """Minutes and feet between each published event and tidepred's nearest of its kind."""
    station, rows = official_table(name)
    first = (rows[0][0] - timedelta(days=1)).date().isoformat()
    last = (rows[-1][0] + timedelta(days=1)).date().isoformat()
    ours = events(station, first, last)
    minutes, feet = [], []
    for time, kind, height in rows:
        nearest = min((e for e in ours if e[1] == kind),
                      key=lambda e: abs((e[0] - time).total_seconds()))
        minutes.append(abs((nearest[0] - time).total_seconds()) / 60)
        feet.append(abs(nearest[2] - height))
    return minutes, feet


class PublishedTables(unittest.TestCase):
    def test_everett_within_a_hundredth_of_a_foot_and_a_minute(self):
        minutes, feet = differences("9447659.csv")
        self.assertEqual(len(minutes), 34)
        self.assertLessEqual(max(feet), 0.01)
        self.assertLessEqual(max(minutes), 1.0)

    def test_corte_madera_and_silver_eel_pond_no_worse_than_the_case_formulas(self):
        for name, count, median_feet, worst_seconds, worst_feet in (
                ("9414874.csv", 2821, 0.025, 107, 0.069), ("8510719.csv", 325, 0.024, 73, 0.058)):
            with self.subTest(table=name):
                minutes, feet = differences(name)
                self.assertEqual(len(minutes), count)
                self.assertLessEqual(statistics.median(minutes) * 60, 22 + 1e-6)
                self.assertLessEqual(max(minutes) * 60, worst_seconds + 1e-6)
                self.assertLessEqual(statistics.median(feet), median_feet + 1e-9)
                self.assertLessEqual(max(feet), worst_feet + 1e-9)


class WhereTheConstantsComeFrom(unittest.TestCase):
    def test_a_tiny_extra_constituent_moves_no_event_by_more_than_a_second(self):
        # noaa/1612340 (Honolulu) publishes the 37 alone; a copy of the catalogue
        # gives it an MSM of 0.00001 m as well.
        folder = tempfile.mkdtemp(prefix="tide-e2e-")
        try:
            for name in os.listdir(ts.STATIONS_DIR):
                path = os.path.join(ts.STATIONS_DIR, name)
                if os.path.isfile(path):
                    shutil.copy(path, folder)
            with open(os.path.join(folder, "constituents.csv"), encoding="utf-8") as table:
                lines = table.read().splitlines()
            row = "noaa/1612340,MSM,0.00001,0"
            at = next(i for i, line in enumerate(lines) if i > 0 and line > row)
            lines.insert(at, row)
            with open(os.path.join(folder, "constituents.csv"), "w", encoding="utf-8") as table:
                table.write("\n".join(lines) + "\n")
            shipped = events("noaa/1612340", "2026-01-01", "2026-12-31")
            extra = events("noaa/1612340", "2026-01-01", "2026-12-31", stations=folder)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        self.assertGreater(len(shipped), 1300)
        self.assertEqual([e[1] for e in extra], [e[1] for e in shipped])
        worst = max(abs((a[0] - b[0]).total_seconds()) for a, b in zip(extra, shipped))
        self.assertLessEqual(worst, 1)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
