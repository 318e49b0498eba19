"""Searches of many words: repeated words count once, and more than 32
different ones are refused in one line (each costs a pass over the catalogue).
Files that are not what they should be: a FIFO where the station catalogue
or a zone file should be is refused without waiting for a writer; a damaged
zone file (truncated, only "TZif", impossible counts) is refused in one line
instead of giving times in UTC under the zone's name."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None
# A regression that blocks must fail, not hang.
RUN_LIMIT = 30
NEW_YORK = "/usr/share/zoneinfo/America/New_York"


def tool(name):
    return os.path.join(os.path.dirname(PROGRAM), name)


def run(argv, env):
    done = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env=dict(os.environ, **env), timeout=RUN_LIMIT, cwd=ts.STATIONS_DIR)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def counts_header(version, counts):
    """A TZif header with the six counts isut, isstd, leap, time, type, char."""
    return b"TZif" + version + bytes(15) + struct.pack(">6I", *counts)


class FifosAreNotFiles(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="tide-hostile-")
        self.addCleanup(shutil.rmtree, self.work, True)

    def test_a_fifo_catalogue_is_refused_by_find(self):
        os.mkfifo(os.path.join(self.work, "catalogue.csv"))
        status, out, err = run([tool("tidepred-station"), "find", "boston"],
                               {"TIDE_STATIONS": self.work})
        self.assertEqual(status, 1, err)
        self.assertEqual(out, "")
        self.assertEqual(len(err.splitlines()), 1, err)
        self.assertIn("catalogue.csv", err)

    def test_a_fifo_beside_the_catalogue_is_refused_not_taken_for_no_file(self):
        for name in ("subordinates.csv", "short_ids.csv"):
            with self.subTest(name):
                folder = tempfile.mkdtemp(dir=self.work)
                for companion in ("catalogue.csv", "subordinates.csv", "short_ids.csv"):
                    if companion != name:
                        shutil.copy(os.path.join(ts.STATIONS_DIR, companion), folder)
                os.mkfifo(os.path.join(folder, name))
                for argv in ([PROGRAM, "events", "noaa/1610367", "2026-07-01"],
                             [PROGRAM, "stations", "nonopapa"]):
                    status, out, err = run(argv, {"TIDE_STATIONS": folder})
                    self.assertEqual((status, out), (1, ""), err)
                    self.assertEqual(err, f"tidepred {argv[1]}: {folder}/{name}: is not a"
                                          " regular file\n")

    def test_a_fifo_zone_is_refused(self):
        os.makedirs(os.path.join(self.work, "Bad"))
        os.mkfifo(os.path.join(self.work, "Bad", "Fifo"))
        status, out, err = run([PROGRAM, "events", "BOSTON.TXT", "2026-07-01", "--zone",
                                "Bad/Fifo", "--utc-offset", "-5"], {"TZDIR": self.work})
        self.assertEqual(status, 2, err)
        self.assertEqual(err, f"tidepred events: --zone 'Bad/Fifo' is not a time zone of"
                              f" {self.work}\n")


class BadZoneInTheCatalogue(unittest.TestCase):
    def test_a_subordinate_s_unknown_zone_names_its_file(self):
        work = tempfile.mkdtemp(prefix="tide-zone-")
        self.addCleanup(shutil.rmtree, work, True)
        for name in os.listdir(ts.STATIONS_DIR):
            source = os.path.join(ts.STATIONS_DIR, name)
            if os.path.isfile(source):
                shutil.copy(source, work)
        path = os.path.join(work, "subordinates.csv")
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
        row = "noaa/1610367,Nonopapa,,HI,HI,US,21.87,-160.235,tide,Pacific/Honolulu,"
        self.assertIn(row, text)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text.replace(row, row.replace("Pacific/Honolulu", "Nowhere/Land")))
        status, out, err = run([PROGRAM, "events", "noaa/1610367", "2026-07-01"],
                               {"TIDE_STATIONS": work, "TZDIR": "/usr/share/zoneinfo"})
        self.assertEqual((status, out), (1, ""))
        self.assertEqual(err, "tidepred events: subordinates.csv: the time_zone 'Nowhere/Land'"
                              " of noaa/1610367 is not a time zone of /usr/share/zoneinfo\n")


class ManyWords(unittest.TestCase):
    env = {"TIDE_STATIONS": ts.STATIONS_DIR}

    def test_more_than_32_different_words_are_refused_in_one_line(self):
        words = [f"w{i}" for i in range(65500)]
        cases = [
            ([tool("tidepred-station"), "find"] + words, 2,
             "tidepred-station: find: the search has 65500 different words: give at most 32"
             " (see tidepred-station --help)\n"),
            ([PROGRAM, "stations"] + words, 2,
             "tidepred stations: the search has 65500 different words: give at most 32\n"),
            ([PROGRAM, "events", " ".join(words[:1000]), "2026-07-01"], 2,
             "tidepred events: STATION: the search has 1000 different words: give at most 32,"
             " or a catalogue id\n"),
        ]
        for argv, status, message in cases:
            with self.subTest(argv[:2]):
                self.assertEqual(run(argv, self.env), (status, "", message))

    def test_a_word_repeated_is_one_word(self):
        status, out, err = run([tool("tidepred-station"), "find", "--limit", "0"] +
                               ["boston"] * 65500, self.env)
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(
            out, run([tool("tidepred-station"), "find", "--limit", "0", "boston"], self.env)[1])


@unittest.skipUnless(os.path.isfile(NEW_YORK), "no tzdata")
class DamagedZoneFiles(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="tide-zones-")
        self.addCleanup(shutil.rmtree, self.work, True)
        with open(NEW_YORK, "rb") as f:
            self.good = f.read()

    def events(self, content):
        with open(os.path.join(self.work, "Test_Zone"), "wb") as f:
            f.write(content)
        return run([PROGRAM, "events", "BOSTON.TXT", "2026-07-01", "--zone", "Test_Zone",
                    "--utc-offset", "-5"], {"TZDIR": self.work})

    def test_a_sound_copy_is_taken(self):
        status, out, err = self.events(self.good)
        self.assertEqual((status, err), (0, ""))
        self.assertIn("-04:00", out)

    def test_damaged_files_are_refused_in_one_line(self):
        cases = [
            ("only the magic", b"TZif", "is truncated"),
            ("cut in the first block", self.good[:100], "is truncated"),
            ("cut in the second block", self.good[:len(self.good) - 200], "is truncated"),
            ("no footer line end", self.good[:-1], "is truncated"),
            ("no types", counts_header(b"2", (0, 0, 0, 0, 0, 4)) + bytes(4),
             "is damaged (its header's counts are impossible)"),
            ("a billion transitions", counts_header(b"2", (1, 1, 0, 10**9, 1, 4)) + bytes(64),
             "is damaged (its header's counts are impossible)"),
        ]
        for what, content, problem in cases:
            with self.subTest(what):
                status, out, err = self.events(content)
                self.assertEqual(status, 1, err)
                self.assertEqual(out, "")
                path = os.path.join(self.work, "Test_Zone")
                self.assertEqual(err, f"tidepred events: --zone 'Test_Zone': the zone file"
                                      f" {path} {problem}\n")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
