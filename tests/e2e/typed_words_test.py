"""The words people type, without quotes: STATION's words run until the first
date, span or day word; `at` takes a date and a time as two words; a span
alone starts today; the short options; a binary picture is not written to a
terminal."""

import os
import pty
import subprocess
import sys
import threading
import unittest

import tidescript as ts

PROGRAM = None
TODAY = "2027-01-05"


def run(args, stdout=subprocess.PIPE):
    env = dict(os.environ, TIDE_DATE=TODAY)
    env.pop("TIDE_STATIONS", None)
    done = subprocess.run([PROGRAM] + args, cwd=ts.STATIONS_DIR, stdout=stdout,
                          stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, env=env, timeout=120)
    out = done.stdout.decode("utf-8") if done.stdout is not None else ""
    return done.returncode, out, done.stderr.decode("utf-8")


class UnquotedWords(unittest.TestCase):
    def same(self, unquoted, quoted):
        got, expected = run(unquoted), run(quoted)
        self.assertEqual(expected[0], 0, expected[2])
        self.assertEqual(got, expected)

    def test_the_stations_words_need_no_quotes(self):
        self.same(["events", "Sydney", "Fort", "Denison", "2027-01-05", "+2d"],
                  ["events", "Sydney Fort Denison", "2027-01-05", "+2d"])
        self.same(["hourly", "boston", "light", "tomorrow"],
                  ["hourly", "boston light", "tomorrow"])

    def test_at_takes_the_date_and_the_time_as_two_words(self):
        self.same(["at", "Boston", "2027-01-05", "10:00", "2027-01-05T11:00"],
                  ["at", "Boston", "2027-01-05 10:00", "2027-01-05T11:00"])
        status, out, _ = run(["at", "Boston", "2027-01-05", "10:00", "-f", "csv"])
        self.assertEqual(status, 0)
        self.assertEqual(out.splitlines()[1][:16], "2027-01-05T10:00")

    def test_a_span_alone_starts_today(self):
        self.same(["events", "Boston", "+7d"], ["events", "Boston", "today", "+7d"])

    def test_a_word_that_is_no_date_says_what_was_read_as_the_station(self):
        cases = [
            (["events", "Sydney", "Fort", "Denison", "2027-02-30"],
             "tidepred events: FROM '2027-02-30' is not a day of its month (STATION read as "
             "'Sydney Fort Denison')\n"),
            (["events", "Boston", "tomorow"],
             "tidepred events: STATION 'Boston tomorow' is no station file, catalogue id or "
             "name of a catalogue station\n"),
            (["events", "Boston", "7d"],
             "tidepred events: FROM '7d' is not a date: a span starts with a plus, +7d\n"),
            (["events", "Boston", "+7d", "+1d"],
             "tidepred events: TO '+1d' after the span '+7d': a span starts today and takes "
             "no TO\n"),
            (["at", "Woods", "Hole", "2027-01-05", "25:00"],
             "tidepred at: DATETIME '2027-01-05 25:00' is not a time of day (STATION read "
             "as 'Woods Hole')\n"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                self.assertEqual(run(args), (2, "", message))


class PositionAsStation(unittest.TestCase):
    def test_a_position_chooses_the_nearest_reference_station_and_says_how_far(self):
        by_id = run(["events", "noaa/8443970", "+2d"])
        self.assertEqual(by_id[0], 0, by_id[2])
        for position in (["42.36,-71.05"], ["42.36", "-71.05"], ["42.36N", "71.05W"]):
            with self.subTest(position=position):
                self.assertEqual(run(["events", *position, "+2d"]),
                                 (0, by_id[1], "tidepred: Boston (noaa/8443970), 0.7 km away\n"))
        # South of the equator the position starts with a minus, and is no option.
        status, out, err = run(["events", "-33.86,151.21", "-q"])
        self.assertEqual((status, err), (0, ""))
        self.assertTrue(out.startswith("SYDNEY FORT DENISON"), out)

    def test_kind_current_chooses_the_nearest_current_station(self):
        status, out, err = run(["events", "42.36,-71.05", "--kind", "current"])
        self.assertEqual(status, 0, err)
        self.assertRegex(err, r"^tidepred: .* \(noaa/\w+\), \d+\.\d km away\n$")
        self.assertIn("max flood", out)
        self.assertEqual(run(["events", "42.36,-71.05", "--kind", "river"]),
                         (2, "", "tidepred events: --kind 'river' is not tide or current\n"))


class ShortOptions(unittest.TestCase):
    def test_short_forms_read_as_their_long_options(self):
        pairs = [
            (["events", "Boston", "-q", "-f", "csv"],
             ["events", "Boston", "--quiet", "--format", "csv"]),
            (["stations", "boston", "-n", "2"], ["stations", "boston", "--limit", "2"]),
            (["events", "Boston", "-h"], ["events", "--help"]),
        ]
        for short, long in pairs:
            with self.subTest(short=short):
                expected = run(long)
                self.assertEqual(expected[0], 0, expected[2])
                self.assertEqual(run(short), expected)
        status, _, err = run(["events", "Boston", "-q"])
        self.assertEqual((status, err), (0, ""))


@unittest.skipUnless(ts.GRAPHICS_BUILT, "this build draws no pictures")
class BinaryToATerminal(unittest.TestCase):
    def on_terminal(self, args):
        """The run with standard output on a terminal, and what the terminal got."""
        leader, follower = pty.openpty()
        shown = []

        def read_terminal():
            while True:
                try:
                    chunk = os.read(leader, 65536)
                except OSError:  # the program is gone and the terminal closed
                    return
                if not chunk:
                    return
                shown.append(chunk)

        reader = threading.Thread(target=read_terminal)
        reader.start()
        try:
            done = run(args, stdout=follower)
        finally:
            os.close(follower)
            reader.join(timeout=30)
            os.close(leader)
        return done + (b"".join(shown),)

    def test_a_png_or_pdf_is_not_written_to_a_terminal(self):
        for kind in ("png", "pdf"):
            with self.subTest(kind=kind):
                status, _, err, shown = self.on_terminal(
                    ["graph", "Boston", "2027-01-05", "-o", "-", "--format", kind])
                self.assertEqual((status, err, shown),
                                 (2, "tidepred graph: -o -: will not write binary data to a "
                                     "terminal: give -o FILE or redirect\n", b""))

    def test_svg_text_and_a_pipe_are_written(self):
        status, _, err, shown = self.on_terminal(
            ["graph", "Boston", "2027-01-05", "-o", "-", "--format", "svg"])
        self.assertEqual((status, err), (0, "tidepred: Boston (noaa/8443970)\n"))
        self.assertIn(b"<svg", shown)
        done = subprocess.run([PROGRAM, "graph", "Boston", "2027-01-05", "-q", "-o", "-", "-f",
                               "png"], cwd=ts.STATIONS_DIR, capture_output=True, timeout=120,
                              env=dict(os.environ, TIDE_DATE=TODAY))
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        self.assertTrue(done.stdout.startswith(b"\x89PNG\r\n\x1a\n"))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
