"""tidepred-print's output ends as the program's commands do: a reader that
goes away ends it quietly with status 0, and any failed write (text, PDF to
standard output, --help, --version) is one line naming what could not be
written and the system's reason, with status 1."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None  # tidepred; tidepred-print is built next to it
SOURCE_DIR = os.environ.get(
    "TIDE_SOURCE_DIR", os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
HOURLY = os.path.join(SOURCE_DIR, "tests", "fixtures", "products", "boston_hourly.prn")
FULL = "File too large"


def tool():
    return os.path.join(os.path.dirname(PROGRAM), "tidepred-print")


class OutputEnds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Some megabytes of printed pages: far more than a pipe holds, so
        # writes go on after the reader has gone.
        cls.folder = tempfile.mkdtemp(prefix="tide-print-out-")
        cls.big = os.path.join(cls.folder, "big.prn")
        cls.full_pdf = os.path.join(cls.folder, "FULL.PDF")
        with open(HOURLY, "rb") as f:
            page = f.read()
        with open(cls.big, "wb") as f:
            f.write(page * 3000)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def test_a_failed_write_is_one_line_naming_it_and_status_1(self):
        cases = (
            (["--pdf", "-", HOURLY], "the PDF to standard output"),
            ([HOURLY], "the text to standard output"),
            (["--help"], "the usage to standard output"),
            (["--version"], "the version to standard output"),
            (["--pdf", self.full_pdf, HOURLY], self.full_pdf),
        )
        for args, what in cases:
            if "--pdf" in args and not ts.GRAPHICS_BUILT:
                continue
            with self.subTest(args=args):
                # A disk with no room: no file may grow, standard output included.
                with open(os.path.join(self.folder, "FULL.OUT"), "wb") as full:
                    done = subprocess.run([tool(), *args], stdout=full, stderr=subprocess.PIPE,
                                          preexec_fn=ts.file_size_limit(0), timeout=120)
                self.assertEqual((done.returncode, done.stderr.decode()),
                                 (1, f"tidepred-print: cannot write {what}: {FULL}\n"))

    def test_a_closed_pipe_ends_quietly_with_status_0(self):
        pdf = [["--pdf", "-", self.big]] if ts.GRAPHICS_BUILT else []
        for args in [[self.big]] + pdf:
            with self.subTest(args=args):
                proc = subprocess.Popen([tool(), *args], stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)
                first = proc.stdout.read(64)
                proc.stdout.close()
                err = proc.stderr.read()
                proc.stderr.close()
                status = proc.wait(timeout=120)
                self.assertTrue(first, "nothing was written before the close")
                self.assertEqual((status, err), (0, b""))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
