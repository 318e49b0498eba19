"""A century of events is written a year at a time as the years are joined, and
is the same as its hundred years listed one by one, joined end to end: for a
subordinate current station (its reference's years joined, then moved and
corrected in parts) in CSV; and the century in JSON is one document whose
events are the CSV's, the text table the same rows."""

import csv
import io
import json
import os
import subprocess
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor

import tidescript as ts

PROGRAM = None
CURRENT, TIDE = "noaa/ACT0101", "noaa/1611401"


def listing(station, first, last, form):
    env = dict(os.environ, TIDE_STATIONS=ts.STATIONS_DIR, TIDE_DATE="2027-01-01")
    done = subprocess.run([PROGRAM, "events", station, first, last, "--format", form],
                          cwd=ts.STATIONS_DIR, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=300)
    if done.returncode != 0:
        raise AssertionError(f"{station} {first} {last}: status {done.returncode}: "
                             f"{done.stderr.decode()}")
    return done.stdout.decode("utf-8")


def csv_rows(text):
    """time, value, event (and the datum's name, for heights) of each row."""
    return [tuple(r) for r in csv.reader(io.StringIO(text, newline=""))][1:]


def first_difference(a, b):
    """Where two long lists first differ (a diff of them all would take hours)."""
    for k, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return k, x, y
    return (None, None, None) if len(a) == len(b) else (min(len(a), len(b)), len(a), len(b))


class ACenturyIsItsYears(unittest.TestCase):
    def test_the_century_in_csv_is_its_years_one_after_another(self):
        century = csv_rows(listing(CURRENT, "2000-01-01", "2099-12-31", "csv"))
        with ThreadPoolExecutor(max_workers=4) as pool:
            years = list(pool.map(
                lambda y: csv_rows(listing(CURRENT, f"{y}-01-01", f"{y}-12-31", "csv")),
                range(2000, 2100)))
        self.assertGreater(len(century), 280000)
        self.assertEqual(century[0][0][:4], "2000")
        self.assertEqual(century[-1][0][:4], "2099")
        joined = [row for year in years for row in year]
        self.assertEqual(first_difference(century, joined), (None, None, None))

    def test_the_century_in_json_is_one_document_of_the_csvs_events(self):
        rows = [r[:3] for r in csv_rows(listing(TIDE, "2000-01-01", "2099-12-31", "csv"))]
        document = json.loads(listing(TIDE, "2000-01-01", "2099-12-31", "json"))
        events = [(e["time"], f'{e["value"]:.3f}', e["event"]) for e in document["events"]]
        self.assertGreater(len(events), 130000)
        self.assertEqual(first_difference(events, rows), (None, None, None))
        # The text table's rows (times to the minute): the same events.
        text = listing(TIDE, "2000-01-01", "2099-12-31", "text").splitlines()
        table = [line.split()[-1] for line in text if line[:4].isdigit()]
        self.assertEqual(first_difference(table, [r[2] for r in rows]), (None, None, None))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
