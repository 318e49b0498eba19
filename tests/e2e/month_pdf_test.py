"""tidepred calendar STATION [MONTH] -o FILE.pdf: one page of A4 or Letter whose
text (pdftotext -layout) holds every day's events, sunrise, sunset and moon
phase as the text table gives them, under the station, its datum, units and
zone; wrong requests are refused in one line before any file is made."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None


def run(*args, cwd=None):
    env = dict(os.environ, TIDE_STATIONS=ts.STATIONS_DIR)
    done = subprocess.run([PROGRAM, *args, "--quiet"], cwd=cwd or tempfile.gettempdir(), env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL, timeout=120)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


TIME_MARK_VALUE = r"(\d\d:\d\d) ([HLFEfeS])(?: +(-?\d+\.\d))?"
PHASES = {"New moon": "new", "First quarter": "1st qtr", "Full moon": "full",
          "Last quarter": "3rd qtr"}
WEEKDAYS = ("Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun")


def text_rows(out):
    """{day: ([(HH:MM, mark, value or "")], [sunrise, sunset], [phase])} of the text table."""
    rows, day = {}, None
    for line in out.splitlines()[6:]:
        if line[:3].strip():
            day = int(line[3:6])
            sky = line[58:].split(None, 2)
            rows[day] = ([], sky[:2], sky[2:])
        for clock, mark, value in re.findall(r" (\d\d:\d\d) ([HLFEfeS]) ( *-?\d+\.\d| {4})",
                                             line.ljust(80)[:58]):
            rows[day][0].append((clock, mark, value.strip()))
    return rows


def pdf_rows(text):
    """The same from the PDF's text (pdftotext -layout): a day's row starts with its
    weekday and number; a day with many events goes on on the lines below."""
    rows, day = {}, None
    for line in text.splitlines():
        found = re.match(r"^\s*(" + "|".join(WEEKDAYS) + r")\s+(\d{1,2})\b(.*)$", line)
        rest = line
        if found:
            day = int(found.group(2))
            rest = found.group(3)
            rows[day] = ([], [], [])
        elif day is None:
            continue
        rows[day][0].extend(re.findall(TIME_MARK_VALUE, rest))
        rest = re.sub(TIME_MARK_VALUE, "", rest)
        if found:
            phase = [PHASES[w] for w in PHASES if w in rest]
            clocks = re.findall(r"\d\d:\d\d|--:--", rest)
            rows[day] = (rows[day][0], clocks[:2], phase)
    return rows


class PdfPage(unittest.TestCase):
    def make(self, station, month, *options):
        folder = tempfile.mkdtemp()
        path = os.path.join(folder, "month.pdf")
        status, out, err = run("calendar", station, month, "-o", path, *options)
        self.assertEqual((status, out), (0, ""), err)
        info = subprocess.run(["pdfinfo", path], stdout=subprocess.PIPE, check=True,
                              timeout=60).stdout.decode()
        text = subprocess.run(["pdftotext", "-layout", path, "-"], stdout=subprocess.PIPE,
                              check=True, timeout=60).stdout.decode()
        return info, text

    def check_against_text(self, station, month, days, sky=True):
        info, text = self.make(station, month)
        self.assertRegex(info, r"Pages:\s+1\n")
        _, table, err = run("calendar", station, month)
        expected, got = text_rows(table), pdf_rows(text)
        self.assertEqual(sorted(got), list(range(1, days + 1)))
        for d in range(1, days + 1):
            self.assertEqual(got[d][0], expected[d][0], d)
            if sky:
                self.assertEqual(got[d][1:], expected[d][1:], d)
        return table.splitlines(), text

    def test_boston_holds_every_days_events_sun_and_moon(self):
        table, text = self.check_against_text("noaa/8443970", "2026-07", 31)
        # The heading: the station, the month, the datum and units, the zone.
        for words in ("BOSTON MA (8443970)", "July 2026", "Heights in feet above MLLW",
                      "Times in America/New_York"):
            self.assertIn(words, text)
        self.assertIn(table[0].strip()[:20], text)

    def test_a_subordinate_a_current_and_a_polar_summer(self):
        self.check_against_text("noaa/8443838", "2026-11", 30)
        _, text = self.check_against_text("noaa/ACT6651", "2026-07", 31)
        self.assertIn("knots", text)
        self.check_against_text("kartverket/TOS", "2026-06", 30)

    def test_a_station_file_has_no_sun_or_moon_columns(self):
        _, text = self.make(os.path.join(ts.STATIONS_DIR, "BOSTON.TXT"), "2026-02")
        self.assertNotIn("Sunrise", text)
        self.assertEqual(sorted(pdf_rows(text)), list(range(1, 29)))

    def test_the_paper_is_a4_or_letter(self):
        for options, size in (((), "595.276 x 841.89 pts (A4)"),
                              (("--paper", "a4"), "595.276 x 841.89 pts (A4)"),
                              (("--paper", "letter"), "612 x 792 pts (letter)")):
            with self.subTest(options=options):
                info, _ = self.make("noaa/8443970", "2026-02", *options)
                self.assertRegex(info, r"Page size:\s+" + re.escape(size) + "\n")

    def test_standard_output_takes_it_with_format_pdf(self):
        env = dict(os.environ, TIDE_STATIONS=ts.STATIONS_DIR)
        done = subprocess.run([PROGRAM, "calendar", "noaa/8443970", "2026-07", "--format", "pdf",
                               "-o", "-", "--quiet"], env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=120)
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        self.assertTrue(done.stdout.startswith(b"%PDF-"))
        self.assertTrue(done.stdout.rstrip().endswith(b"%%EOF"))

    def test_bad_requests_are_refused_in_one_line(self):
        folder = tempfile.mkdtemp()
        cases = (
            (("--format", "pdf"), "--format pdf needs -o FILE.pdf (or -o - for a pipe); "
                                  "see 'tidepred calendar --help'"),
            (("-o", "x.pdf", "--paper", "a3"), "--paper 'a3' is not a4 or letter"),
            (("--paper", "letter"), "--paper is for a PDF (--format pdf)"),
            (("-o", "x.pdf", "--format", "html"), "--format 'html' is not the format of -o 'x.pdf'"),
            (("-o", "x.txt", "--format", "pdf"), "-o 'x.txt': a PDF's file name must end in .pdf"),
            (("--format", "doc"), "--format 'doc' is not text, html, pdf or ics"),
        )
        for options, line in cases:
            with self.subTest(options=options):
                self.assertEqual(run("calendar", "noaa/8443970", "2026-07", *options, cwd=folder),
                                 (2, "", f"tidepred calendar: {line}\n"))
        self.assertEqual(os.listdir(folder), [])


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
