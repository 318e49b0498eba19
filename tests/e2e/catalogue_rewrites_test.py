"""A catalogue rewritten in place while the programs read it (as cp does when
a catalogue is updated): every run gives the answer of the old contents or
of the new ones, or refuses in one line naming the file; none dies of a
signal. The two contents alternate under the readers: the whole catalogue
and its first rows up to and a little past Boston, so that the commands
asked have the same answer from both."""

import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

import tidescript as ts

PROGRAM = None
RUNS = 30
BLOCK = 128 * 1024


def rewrite_in_place(path, content):
    """What cp does to an existing file: truncated, then written block by block."""
    with open(path, "r+b", buffering=0) as out:
        out.truncate(0)
        for start in range(0, len(content), BLOCK):
            out.write(content[start:start + BLOCK])


class CatalogueRewrittenUnderTheReader(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="tide-rewrite-")
        self.addCleanup(shutil.rmtree, self.work, True)
        with open(os.path.join(ts.STATIONS_DIR, "catalogue.csv"), "rb") as source:
            self.whole = source.read()
        lines = self.whole.splitlines(keepends=True)
        boston = next(i for i, line in enumerate(lines) if line.startswith(b"noaa/8443970,"))
        self.part = b"".join(lines[:boston + 50])
        self.assertLess(len(self.part), len(self.whole) // 2)
        self.path = os.path.join(self.work, "catalogue.csv")
        with open(self.path, "wb") as out:
            out.write(self.whole)
        self.env = dict(os.environ, TIDE_STATIONS=self.work)

    def run_program(self, args):
        done = subprocess.run([PROGRAM] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              stdin=subprocess.DEVNULL, env=self.env, cwd=self.work, timeout=120)
        return done.returncode, done.stdout.decode(), done.stderr.decode()

    def test_a_reader_gets_the_old_or_the_new_contents_or_one_line(self):
        commands = [["stations", "zzzz"],
                    ["events", "Boston", "2026-01-02", "--quiet"],
                    ["events", "noaa/8443970", "2026-01-02"]]
        expected = {}
        for args in commands:
            expected[tuple(args)] = self.run_program(args)
            with open(self.path, "wb") as out:
                out.write(self.part)
            self.assertEqual(self.run_program(args), expected[tuple(args)], args)
            with open(self.path, "wb") as out:
                out.write(self.whole)
        self.assertEqual(expected[("stations", "zzzz")][0], 1)
        self.assertEqual(expected[("events", "noaa/8443970", "2026-01-02")][0], 0)

        stop = threading.Event()

        def writer():
            while not stop.is_set():
                rewrite_in_place(self.path, self.part)
                rewrite_in_place(self.path, self.whole)

        thread = threading.Thread(target=writer)
        thread.start()
        try:
            results = [(args, self.run_program(args)) for _ in range(RUNS) for args in commands]
        finally:
            stop.set()
            thread.join()
        for args, (status, out, err) in results:
            with self.subTest(args=args):
                self.assertGreaterEqual(status, 0, f"killed by signal {-status}")
                if (status, out, err) == expected[tuple(args)]:
                    continue
                # Otherwise a one-line refusal that names the file.
                self.assertNotEqual(status, 0, err)
                self.assertEqual(out, "")
                self.assertEqual(len(err.splitlines()), 1, err)
                self.assertIn(self.path, err)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
