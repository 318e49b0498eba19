"""tidepred graph: the marks of an SVG lie at the times and carry the labels of
`tidepred events` for the same case (heights, a current with slack water, UTC
and a day when daylight saving starts); a PNG has its size and density and its
curve peaks at the day's highest high; a PDF is one page whose text holds the
caption; wrong arguments are one-line errors."""

import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from zoneinfo import ZoneInfo

from pngread import read_png

PROGRAM = None
SOURCE_DIR = os.environ.get(
    "TIDE_SOURCE_DIR", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
BOSTON = os.path.join(SOURCE_DIR, "stations", "BOSTON.TXT")
CURRENT = os.path.join(SOURCE_DIR, "stations", "CHASHARB.TXT")

# The light theme's colours (src/graph/graph_theme.cpp).
MAXIMUM_MARK = (0xC2, 0x41, 0x0C)
MINIMUM_MARK = (0x0F, 0x76, 0x6E)
SLACK_MARK = (0x7C, 0x3A, 0xED)
FRAME = (0x3E, 0x4C, 0x59)
NIGHT = (0xDD, 0xE4, 0xEE)
CURVE = (0x1D, 0x5F, 0xA8)
DARK_PAGE = (0x0F, 0x17, 0x20)

MAXIMA = {"high", "max flood", "min ebb"}


def run(*args, env_update=None):
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    env.update(env_update or {})
    return subprocess.run([PROGRAM, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env=env, timeout=60)


def events(station, *args):
    """(aware or naive datetime, value text, minute text, event, value) of `tidepred
    events`: the time and value from the CSV (to the second, to 3 decimals), the
    minute and the value text from the text table."""
    csv = run("events", station, *args, "--format", "csv")
    text = run("events", station, *args)
    assert csv.returncode == 0 and text.returncode == 0, csv.stderr + text.stderr
    # time,value,event and, for heights, the datum they are above.
    rows = [line.split(",")[:3] for line in csv.stdout.decode().splitlines()[1:]]
    table = re.findall(r"^\d{4}-\d\d-\d\d (\d\d:\d\d)(?: \S+)?\s+(-?\d+\.\d\d)  (.+)$",
                       text.stdout.decode(), re.M)
    assert len(rows) == len(table)
    found = []
    for (time, exact, event), (minute, value, word) in zip(rows, table):
        assert event.strip('"') == word
        stamp = datetime.datetime.fromisoformat(time.replace("Z", "+00:00"))
        found.append((stamp, value, minute, word, float(exact)))
    return found


def colour_of(style, key):
    match = re.search(key + r":rgb\(([\d.]+)%,([\d.]+)%,([\d.]+)%\)", style or "")
    return tuple(round(float(v) * 255 / 100) for v in match.groups()) if match else None


def path_box(d):
    numbers = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", d)]
    xs, ys = numbers[0::2], numbers[1::2]
    return min(xs), min(ys), max(xs), max(ys)


class Svg:
    """The marks (centre and colour) and texts of a graph's SVG, and its frame."""

    def __init__(self, data):
        root = ElementTree.fromstring(data)
        svg = "{http://www.w3.org/2000/svg}"
        self.marks, frames, self.nights = [], [], []
        for path in root.iter(svg + "path"):
            stroke = colour_of(path.get("style"), "stroke")
            box = path_box(path.get("d", "0 0"))
            if colour_of(path.get("style"), "fill") == NIGHT:
                self.nights.append((box[0], box[2]))
            if stroke in (MAXIMUM_MARK, MINIMUM_MARK, SLACK_MARK) and "fill:none" in path.get("style"):
                self.marks.append(((box[0] + box[2]) / 2, (box[1] + box[3]) / 2, stroke))
            if stroke == FRAME:
                frames.append(box)
        # The frame is the largest path of its colour (the ticks are short lines); its
        # lines run through the middles of the pixels at the plot's edges.
        frame = max(frames, key=lambda b: (b[2] - b[0]) * (b[3] - b[1]))
        self.left, self.right = frame[0] - 0.5, frame[2] - 0.5
        self.texts = ["".join(t.itertext()) for t in root.iter(svg + "text")]
        self.title = root.find(svg + "title").text

    def x_at(self, fraction):
        return self.left + fraction * (self.right - self.left)


class GraphMarksAgreeWithEvents(unittest.TestCase):
    """Each mark maps back to its event's time within one pixel and has its label."""

    def check(self, station, first, last, start, end, *options):
        out = os.path.join(self.work, "tide.svg")
        result = run("graph", station, first, last, "-o", out, *options)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout + result.stderr, b"")
        with open(out, "rb") as f:
            svg = Svg(f.read())
        found = events(station, first, last, *options)
        self.assertGreaterEqual(len(found), 4)
        self.assertEqual(len(svg.marks), len(found))
        for (x, _, colour), (stamp, value, minute, word, _) in zip(svg.marks, found):
            expected = svg.x_at((stamp - start) / (end - start))
            self.assertLessEqual(abs(x - expected), 1.0, (word, stamp, x, expected))
            kind = SLACK_MARK if word.startswith("slack") else (
                MAXIMUM_MARK if word in MAXIMA else MINIMUM_MARK)
            self.assertEqual(colour, kind, word)
            self.assertIn(minute, svg.texts, word)
            if not word.startswith("slack"):
                self.assertTrue(any(t.startswith(value + " ") for t in svg.texts), value)
        # The marks' heights are one linear scale of the values.
        values = [v for _, _, _, w, v in found if not w.startswith("slack")]
        ys = [y for (_, y, _), e in zip(svg.marks, found) if not e[3].startswith("slack")]
        top, bottom = ys.index(min(ys)), ys.index(max(ys))
        scale = (ys[bottom] - ys[top]) / (values[top] - values[bottom])
        for y, v in zip(ys, values):
            self.assertAlmostEqual(y, ys[top] + (values[top] - v) * scale, delta=0.1)
        return svg

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="tide-graph-")

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def test_boston_day_in_local_standard_time(self):
        start = datetime.datetime(2026, 12, 1)
        svg = self.check(BOSTON, "2026-12-01", "2026-12-01", start,
                         start + datetime.timedelta(days=1))
        self.assertEqual(svg.title, "BOSTON MA (8443970)")
        self.assertIn("1 December 2026, times in local standard time", svg.texts)

    def test_a_week_keeps_every_label_even_at_the_lowest_low(self):
        start = datetime.datetime(2026, 12, 1)
        self.check(BOSTON, "2026-12-01", "2026-12-07", start, start + datetime.timedelta(days=7))

    def test_current_with_slack_water_over_two_days(self):
        start = datetime.datetime(2026, 12, 1)
        self.check(CURRENT, "2026-12-01", "2026-12-02", start, start + datetime.timedelta(days=2))

    def test_utc(self):
        utc = datetime.timezone.utc
        start = datetime.datetime(2026, 7, 1, tzinfo=utc)
        self.check(BOSTON, "2026-07-01", "2026-07-01", start, start + datetime.timedelta(days=1),
                   "--utc", "--utc-offset", "-5")

    def test_the_day_daylight_saving_starts_has_23_hours(self):
        zone, utc = ZoneInfo("America/New_York"), datetime.timezone.utc
        start = datetime.datetime(2026, 3, 8, tzinfo=zone).astimezone(utc)
        end = datetime.datetime(2026, 3, 9, tzinfo=zone).astimezone(utc)
        self.assertEqual(end - start, datetime.timedelta(hours=23))
        svg = self.check(BOSTON, "2026-03-08", "2026-03-08", start, end,
                         "--zone", "America/New_York", "--utc-offset", "-5")
        self.assertNotIn("02", svg.texts)  # 02:00 never came that night


    def test_the_day_daylight_saving_ends_has_25_hours(self):
        zone, utc = ZoneInfo("America/New_York"), datetime.timezone.utc
        start = datetime.datetime(2026, 11, 1, tzinfo=zone).astimezone(utc)
        end = datetime.datetime(2026, 11, 2, tzinfo=zone).astimezone(utc)
        self.assertEqual(end - start, datetime.timedelta(hours=25))
        self.check(BOSTON, "2026-11-01", "2026-11-01", start, end,
                   "--zone", "America/New_York", "--utc-offset", "-5")


class CatalogueStationNights(unittest.TestCase):
    def test_nights_run_from_sunset_to_sunrise(self):
        work = tempfile.mkdtemp(prefix="tide-graph-")
        try:
            path = os.path.join(work, "tide.svg")
            result = run("graph", "noaa/8443970", "2026-12-01", "-o", path)
            if result.returncode == 2 and b"not a station data file" in result.stderr:
                self.skipTest("catalogue ids are not resolved by this build")
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(path, "rb") as f:
                svg = Svg(f.read())
            # Boston on 1 December 2026: sunrise 06:54, sunset 16:12 EST (almanac
            # times to the minute); two pixels are about 2.5 minutes.
            self.assertEqual(len(svg.nights), 2, svg.nights)
            (_, morning), (evening, _) = sorted(svg.nights)
            self.assertLessEqual(abs(morning - svg.x_at((6 + 54 / 60) / 24)), 2)
            self.assertLessEqual(abs(evening - svg.x_at((16 + 12 / 60) / 24)), 2)
            self.assertIn("Heights in feet above chart datum (MLLW)", svg.texts)
        finally:
            shutil.rmtree(work, ignore_errors=True)

    def test_a_bare_station_file_has_no_nights(self):
        work = tempfile.mkdtemp(prefix="tide-graph-")
        try:
            path = os.path.join(work, "tide.svg")
            self.assertEqual(run("graph", BOSTON, "2026-12-01", "-o", path).returncode, 0)
            with open(path, "rb") as f:
                self.assertEqual(Svg(f.read()).nights, [])
        finally:
            shutil.rmtree(work, ignore_errors=True)


class PngPicture(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="tide-graph-")
        cls.path = os.path.join(cls.work, "tide.png")
        cls.result = run("graph", BOSTON, "2026-12-01", "-o", cls.path)
        cls.png = read_png(cls.path) if cls.result.returncode == 0 else None

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def test_dash_writes_the_picture_to_standard_output(self):
        for fmt, magic in (("png", b"\x89PNG"), ("svg", b"<?xml"), ("pdf", b"%PDF")):
            with self.subTest(format=fmt):
                result = run("graph", BOSTON, "2026-12-01", "-o", "-", "--format", fmt)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertTrue(result.stdout.startswith(magic), result.stdout[:20])
        with open(self.path, "rb") as f:
            self.assertEqual(run("graph", BOSTON, "2026-12-01", "-o", "-", "--format",
                                 "png").stdout, f.read())

    def test_is_1200_by_500_at_96_pixels_per_inch(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        self.assertEqual((self.png.width, self.png.height), (1200, 500))
        self.assertEqual(self.png.chunks["pHYs"], [b"\x00\x00\x0e\xc4" * 2 + b"\x01"])

    def test_the_curves_topmost_pixel_is_at_the_days_highest_high(self):
        png = self.png
        # The frame's left and right lines: the columns made of the frame's colour.
        columns = [x for x in range(png.width)
                   if sum(png.pixel(x, y) == FRAME for y in range(png.height)) > 100]
        left, right = columns[0], columns[-1]
        rows = [y for y in range(png.height) if png.pixel((left + right) // 2, y) == FRAME]
        top, bottom = rows[0], rows[-1]

        def is_curve(p):
            return sum((a - b) ** 2 for a, b in zip(p, CURVE)) < 60 ** 2

        peak = next(y for y in range(top + 1, bottom)
                    if any(is_curve(png.pixel(x, y)) for x in range(left + 1, right)))
        xs = [x for x in range(left + 1, right) if is_curve(png.pixel(x, peak))]
        measured = (xs[0] + xs[-1] + 1) / 2
        highs = [(v, stamp) for stamp, _, _, w, v in events(BOSTON, "2026-12-01") if w == "high"]
        highest = max(highs)[1]
        hours = (highest - datetime.datetime(2026, 12, 1)).total_seconds() / 3600
        expected = left + hours / 24 * (right - left)
        # The curve is flat to a pixel for a dozen pixels around its top; the
        # middle of that run is the high to within two pixels (2.5 minutes).
        self.assertLessEqual(abs(measured - expected), 2.0, (xs, expected))
        # And no other high comes as close to the top.
        self.assertEqual(len([h for h in highs if h[0] == max(highs)[0]]), 1)

    def test_dark_theme(self):
        path = os.path.join(self.work, "dark.png")
        result = run("graph", BOSTON, "2026-12-01", "-o", path, "--dark",
                     "--width", "640", "--height", "300")
        self.assertEqual(result.returncode, 0, result.stderr)
        png = read_png(path)
        self.assertEqual((png.width, png.height), (640, 300))
        self.assertEqual(png.pixel(0, 0), DARK_PAGE)


class PdfPicture(unittest.TestCase):
    def test_one_page_whose_text_holds_the_caption(self):
        work = tempfile.mkdtemp(prefix="tide-graph-")
        try:
            path = os.path.join(work, "tide.pdf")
            result = run("graph", BOSTON, "2026-12-01", "2026-12-07", "-o", path)
            self.assertEqual(result.returncode, 0, result.stderr)
            info = subprocess.run(["pdfinfo", path], stdout=subprocess.PIPE, check=True)
            self.assertRegex(info.stdout.decode(), r"(?m)^Pages: +1$")
            self.assertRegex(info.stdout.decode(), r"(?m)^Page size: +900 x 375 pts")
            text = subprocess.run(["pdftotext", path, "-"], stdout=subprocess.PIPE,
                                  check=True).stdout.decode()
            for line in ("BOSTON MA (8443970)",
                         "Heights in feet above the chart datum of the station file",
                         "1 to 7 December 2026, times in local standard time"):
                self.assertIn(line, text)
        finally:
            shutil.rmtree(work, ignore_errors=True)


class WrongArguments(unittest.TestCase):
    def test_each_is_one_line_with_its_status_and_leaves_no_file(self):
        work = tempfile.mkdtemp(prefix="tide-graph-")
        png = os.path.join(work, "tide.png")
        cases = [
            ([BOSTON, "2026-12-01", "2027-01-01", "-o", png], 2, "covers 32 days"),
            ([BOSTON, "2026-12-02", "2026-12-01", "-o", png], 2, "TO is before FROM"),
            ([BOSTON, "2026-12-01"], 2, "missing -o FILE"),
            ([BOSTON, "2026-12-01", "-o", os.path.join(work, "tide.jpg")], 2, ".svg, .png or .pdf"),
            # One range in one message, whichever end is passed.
            ([BOSTON, "2026-12-01", "-o", png, "--width", "100"], 2,
             "--width '100' is not a whole number of pixels from 300 to 10000"),
            ([BOSTON, "2026-12-01", "-o", png, "--width", "1"], 2,
             "--width '1' is not a whole number of pixels from 300 to 10000"),
            ([BOSTON, "2026-12-01", "-o", png, "--width", "20000"], 2,
             "--width '20000' is not a whole number of pixels from 300 to 10000"),
            # The smallest size is what the caption and the plot need, not less.
            ([BOSTON, "2026-12-01", "-o", png, "--width", "300", "--height", "150"], 2,
             "--height 150 is too small for this picture: at least 290 pixels at this width"),
            ([BOSTON, "2026-12-01", "-o", png, "--height", "tall"], 2, "--height"),
            ([BOSTON, "2026-12-01", "-o", png, "--format", "csv"], 2,
             "--format 'csv' is not svg, png or pdf"),
            ([BOSTON, "2026-12-01", "-o", png, "--format", "svg"], 2,
             "--format 'svg' is not the format of -o"),
            ([BOSTON, "2026-12-01", "-o", "-"], 2, "-o - needs --format svg, png or pdf"),
            ([CURRENT, "2026-12-01", "-o", png, "--units", "metres"], 2, "--units is for heights"),
            ([BOSTON, "2026-02-30", "-o", png], 2, "FROM"),
            ([BOSTON, "2026-12-01", "-o", os.path.join(work, "no", "tide.png")], 1,
             "cannot write"),
        ]
        try:
            for args, status, message in cases:
                result = run("graph", *args)
                err = result.stderr.decode()
                self.assertEqual(result.returncode, status, (args, err))
                self.assertEqual(err.count("\n"), 1, err)
                self.assertTrue(err.startswith("tidepred graph: "), err)
                self.assertIn(message, err)
                self.assertEqual(os.listdir(work), [], args)
        finally:
            shutil.rmtree(work, ignore_errors=True)

    def test_values_too_large_to_draw_are_a_failure_of_the_work(self):
        work = tempfile.mkdtemp(prefix="tide-graph-")
        try:
            with open(BOSTON, "rb") as f:
                lines = f.read().split(b"\r\n")
            lines[2:39] = [b"1E308,0"] * 37  # every amplitude the largest a file holds
            station = os.path.join(work, "HUGE.TXT")
            with open(station, "wb") as f:
                f.write(b"\r\n".join(lines))
            result = run("graph", station, "2026-12-01", "-o", os.path.join(work, "huge.png"))
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stderr.decode(), "tidepred graph: BOSTON MA (8443970): "
                             "the predicted values are too large to draw\n")
            self.assertEqual(os.listdir(work), ["HUGE.TXT"])
        finally:
            shutil.rmtree(work, ignore_errors=True)

    def test_a_missing_font_names_its_package(self):
        work = tempfile.mkdtemp(prefix="tide-graph-")
        try:
            # A fontconfig that knows no fonts at all, as on a machine without them.
            config = os.path.join(work, "fonts.conf")
            with open(config, "w") as f:
                f.write('<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir>'
                        "</fontconfig>\n" % (os.path.join(work, "none"), os.path.join(work, "cache")))
            path = os.path.join(work, "tide.png")
            result = run("graph", BOSTON, "2026-12-01", "-o", path,
                         env_update={"FONTCONFIG_FILE": config})
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stderr.decode(), "tidepred graph: %s: font DejaVu Sans not found: "
                             "install the Debian package fonts-dejavu-core\n" % path)
            self.assertFalse(os.path.exists(path))
        finally:
            shutil.rmtree(work, ignore_errors=True)

    def test_thirty_one_days_are_drawn(self):
        work = tempfile.mkdtemp(prefix="tide-graph-")
        try:
            path = os.path.join(work, "month.svg")
            result = run("graph", BOSTON, "2026-12-01", "2026-12-31", "-o", path)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(os.listdir(work), ["month.svg"])
        finally:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
