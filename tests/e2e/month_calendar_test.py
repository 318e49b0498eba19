"""tidepred calendar STATION [MONTH]: a row a day with the very events that
`events` lists for the month (times to the minute, values to one decimal in
the text and two in the HTML), the sunrise and sunset and moon phases of
`events --with sun,moon`; the text fits 80 columns; the HTML page is well
formed; ics is the month's events as `events --format ics` writes them
(the PDF: month_pdf_test)."""

import html.parser
import os
import re
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None
MARKS = {"high": "H", "low": "L", "max flood": "F", "max ebb": "E", "min flood": "f",
         "min ebb": "e", "slack (flood to ebb)": "S", "slack (ebb to flood)": "S"}
SHORT = {"new moon": "new", "first quarter": "1st qtr", "full moon": "full",
         "last quarter": "3rd qtr"}


def run(*args, cwd=None):
    return ts.run_command(PROGRAM, *args, cwd=cwd)


def listed_by_day(station, first, last, cwd=None, sky=True):
    """{day: [(HH:MM, mark, value)]} and {day: {"sunrise": HH:MM, ...}} from events: the
    minute from its text, the value (3 decimals, or None) from its CSV."""
    args = ("events", station, first, last) + (("--with", "sun,moon") if sky else ())
    _, text, _ = run(*args, cwd=cwd)
    _, csv, _ = run(*args, "--format", "csv", cwd=cwd)
    rows = re.findall(r"^\d{4}-\d\d-(\d\d) (\d\d:\d\d)(?: \S+)?\s+(-?\d+\.\d\d)?\s+(\S.*)$",
                      text, re.M)
    values = [line.split(",")[1] for line in csv.splitlines()[1:]]
    assert len(rows) == len(values)
    tides, sky = {}, {}
    for (day, clock, shown, word), value in zip(rows, values):
        day = int(day)
        if word in MARKS:
            tides.setdefault(day, []).append(
                (clock, MARKS[word], float(value) if value else None, shown))
        else:
            sky.setdefault(day, {})[word] = clock
    return tides, sky


class TextTable(unittest.TestCase):
    def check(self, station, month, days, cwd=None, sky=True):
        status, out, err = run("calendar", station, month, cwd=cwd)
        self.assertEqual(status, 0, err)
        lines = out.splitlines()
        self.assertTrue(all(len(line) <= 80 for line in lines))
        tides, heavens = listed_by_day(station, f"{month}-01", f"{month}-{days}", cwd=cwd,
                                       sky=sky)
        rows, day = {}, None
        self.assertTrue(lines[5].startswith("Day    time"))
        for line in lines[6:]:
            if line[:3].strip():
                day = int(line[3:6])
            found = re.findall(r" (\d\d:\d\d) ([HLFEfeS]) ( *-?\d+\.\d| {4})", line.ljust(80)[:58])
            rows.setdefault(day, {"events": [], "line": line})["events"] += found
            if line[:3].strip():
                rows[day]["line"] = line
        self.assertEqual(sorted(rows), list(range(1, days + 1)))
        for d in range(1, days + 1):
            expected = tides.get(d, [])
            got = rows[d]["events"]
            self.assertEqual([(c, m) for c, m, _ in got], [(c, m) for c, m, _, _ in expected], d)
            for (_, m, shown), (_, _, exact, _) in zip(got, expected):
                if exact is None or m == "S":  # slack water has no value to show
                    self.assertEqual(shown.strip(), "")
                else:
                    # One decimal of the exact value (the CSV's three decimals).
                    self.assertLessEqual(abs(float(shown) - exact), 0.0505, (d, shown, exact))
            if sky:
                line = rows[d]["line"]
                day_sky = heavens.get(d, {})
                rise, set_ = line[58:].split()[:2]
                self.assertEqual((rise, set_), (day_sky.get("sunrise", "--:--"),
                                                day_sky.get("sunset", "--:--")), d)
                phases = [SHORT[w] for w in SHORT if w in day_sky]
                self.assertEqual(line[58:].split(None, 2)[2:], phases, d)
        return out

    def test_boston_a_subordinate_and_a_current(self):
        out = self.check("noaa/8443970", "2026-07", 31)
        self.assertEqual(out.splitlines()[1:4], ["July 2026: heights in feet above MLLW",
                                                 "Times in America/New_York",
                                                 "H high water, L low water"])
        self.check("noaa/8443838", "2026-11", 30)
        self.check("noaa/ACT6651", "2026-07", 31)

    def test_a_station_file_has_no_sun_or_moon(self):
        out = self.check("BOSTON.TXT", "2026-07", 31, cwd=ts.STATIONS_DIR, sky=False)
        self.assertNotIn("rise", out)

    def test_a_polar_day_has_no_sunrise(self):
        out = self.check("kartverket/TOS", "2026-06", 30)
        self.assertIn("--:-- --:--", out)

    def test_bad_months_are_refused(self):
        for month in ("2026-13", "July", "2026-7", "2026--7", "2026-00"):
            with self.subTest(month=month):
                self.assertEqual(run("calendar", "noaa/8443970", month),
                                 (2, "", f"tidepred calendar: MONTH '{month}' is not a month: "
                                         "expected YYYY-MM\n"))
        self.assertEqual(run("calendar", "noaa/8443970", "--format", "pdf")[0], 2)


class HtmlPage(unittest.TestCase):
    def test_the_page_is_well_formed_and_holds_the_events(self):
        status, page, err = run("calendar", "noaa/8443970", "2026-07", "--format", "html")
        self.assertEqual(status, 0, err)

        class Cells(html.parser.HTMLParser):
            def __init__(self):
                super().__init__()
                self.open, self.cells, self.rows = [], [], []

            def handle_starttag(self, tag, attrs):
                if tag not in ("meta", "br"):
                    self.open.append(tag)
                if tag == "tr":
                    self.cells = []

            def handle_endtag(self, tag):
                assert self.open.pop() == tag, tag
                if tag == "tr":
                    self.rows.append(self.cells)

            def handle_data(self, data):
                if self.open and self.open[-1] in ("td", "span", "th"):
                    self.cells.append(data)

        cells = Cells()
        cells.feed(page)
        self.assertEqual(cells.open, [])
        self.assertEqual(len(cells.rows), 1 + 31)
        tides, _ = listed_by_day("noaa/8443970", "2026-07-01", "2026-07-31")
        for d, row in enumerate(cells.rows[1:], start=1):
            self.assertTrue(row[0].endswith(f" {d}"))
            times_values = [(row[k], row[k + 1]) for k in range(1, 1 + 2 * len(tides[d]), 2)]
            self.assertEqual(times_values, [(c, shown) for c, _, _, shown in tides[d]], d)


class CalendarFile(unittest.TestCase):
    def test_ics_is_the_months_events(self):
        _, month, _ = run("calendar", "noaa/8443970", "2026-07", "--format", "ics")
        _, events, _ = run("events", "noaa/8443970", "2026-07-01", "2026-07-31", "--format", "ics")
        strip = lambda text: re.sub(r"DTSTAMP:\S+", "", text)
        self.assertEqual(strip(month), strip(events))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
