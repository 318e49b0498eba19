"""Damaged companion files of the catalogue are refused in one line that names
the file and the fault, by a prediction by id as by a search, never read as
missing: a constituents.csv that is empty, has no header, is out of order, is
a FIFO or cannot be read (Anchorage, noaa/9455920, would otherwise lose its
83 other constituents and its lows move by minutes); a subordinates.csv with
a height ratio of 0 (every tide 0) or an id given twice."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None
ANCHORAGE = "noaa/9455920"


def read(name):
    with open(os.path.join(ts.STATIONS_DIR, name), "rb") as source:
        return source.read()


class DamagedCompanions(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="tide-damaged-")
        self.addCleanup(shutil.rmtree, self.work, True)
        for name in ("catalogue.csv", "subordinates.csv", "short_ids.csv", "constituents.csv"):
            shutil.copy(os.path.join(ts.STATIONS_DIR, name), self.work)

    def path(self, name):
        return os.path.join(self.work, name)

    def write(self, name, content):
        with open(self.path(name), "wb") as out:
            out.write(content)

    def run_program(self, args):
        done = subprocess.run([PROGRAM] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              stdin=subprocess.DEVNULL, cwd=self.work, timeout=120,
                              env=dict(os.environ, TIDE_STATIONS=self.work))
        return done.returncode, done.stdout.decode(), done.stderr.decode()

    def assertRefused(self, args, name, fault):
        status, out, err = self.run_program(args)
        self.assertEqual(status, 1, err)
        self.assertEqual(out, "")
        self.assertEqual(len(err.splitlines()), 1, err)
        self.assertTrue(err.startswith(f"tidepred {args[0]}: {self.path(name)}"), err)
        self.assertIn(fault, err)

    def test_anchorage_keeps_its_other_constituents(self):
        status, out, err = self.run_program(["events", ANCHORAGE, "2024-01-01"])
        self.assertEqual(status, 0, err)
        self.assertRegex(out, r"\n2024-01-01 04:33 -09:00 +2\.11  low\n")

    def test_a_damaged_constituents_file_is_refused(self):
        whole = read("constituents.csv")
        header, rows = whole.split(b"\n", 1)
        lines = rows.splitlines(keepends=True)
        cases = [
            ("empty", b"", "is empty"),
            ("no header", rows, "not a constituents header"),
            ("out of order", header + b"\n" + b"".join(reversed(lines)), "order"),
            ("out of order near the station",
             header + b"\n" + b"".join(sorted(lines, key=lambda line: line.split(b",")[1])),
             "order"),
        ]
        for what, content, fault in cases:
            with self.subTest(what):
                self.write("constituents.csv", content)
                self.assertRefused(["events", ANCHORAGE, "2024-01-01"], "constituents.csv", fault)
                self.assertRefused(["events", "Anchorage", "2024-01-01"], "constituents.csv",
                                   fault)

    def test_a_constituents_fifo_or_unreadable_file_is_refused(self):
        os.remove(self.path("constituents.csv"))
        os.mkfifo(self.path("constituents.csv"))
        self.assertRefused(["events", ANCHORAGE, "2024-01-01"], "constituents.csv",
                           "is not a regular file")
        os.remove(self.path("constituents.csv"))
        os.mkdir(self.path("constituents.csv"))
        self.assertRefused(["events", ANCHORAGE, "2024-01-01"], "constituents.csv",
                           "is not a regular file")
        if os.geteuid() != 0:  # root reads any file
            os.rmdir(self.path("constituents.csv"))
            self.write("constituents.csv", read("constituents.csv"))
            os.chmod(self.path("constituents.csv"), 0)
            self.assertRefused(["events", ANCHORAGE, "2024-01-01"], "constituents.csv",
                               "cannot be read")

    def test_a_height_ratio_of_0_is_refused(self):
        lines = read("subordinates.csv").splitlines(keepends=True)
        at = next(i for i, line in enumerate(lines) if line.startswith(b"noaa/1611401,"))
        self.assertIn(b",ratio,0.86,0.91,", lines[at])
        lines[at] = lines[at].replace(b",ratio,0.86,0.91,", b",ratio,0,0.91,")
        self.write("subordinates.csv", b"".join(lines))
        fault = f":{at + 1}: high_height ratio 0 would make every tide 0: it must be above 0"
        self.assertRefused(["events", "noaa/1611401", "2026-01-01"], "subordinates.csv", fault)
        self.assertRefused(["stations", "waimea"], "subordinates.csv", fault)

    def test_an_id_given_twice_is_refused_by_events_and_stations_alike(self):
        lines = read("subordinates.csv").splitlines(keepends=True)
        at = next(i for i, line in enumerate(lines) if line.startswith(b"noaa/1611401,"))
        lines.insert(at + 1, lines[at])
        self.write("subordinates.csv", b"".join(lines))
        fault = (f"subordinates.csv:{at + 2}: id noaa/1611401 is not after noaa/1611401"
                 " (the rows must be sorted by id, each id once)")
        self.assertRefused(["events", "noaa/1611401", "2026-01-01"], "subordinates.csv", fault)
        self.assertRefused(["stations", "waimea"], "subordinates.csv", fault)


class DamagedCompanionsBesideTheSearchIndex(DamagedCompanions):
    """The same with the shipped search index beside them: an index of other
    files (another size, or rows not where it says) is not trusted."""

    def setUp(self):
        super().setUp()
        shutil.copy(os.path.join(ts.STATIONS_DIR, "search_index.tsv"), self.work)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
