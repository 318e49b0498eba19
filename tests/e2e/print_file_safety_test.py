"""tidepred-print's PDF takes the place of its file only when whole: a link of
that name is replaced, not written through; an output that is one of the
inputs, or an input that is a folder, is refused before anything is written;
a failed write (a file-size limit) leaves no output and no temporary file.
A line without a line end is read in bounded memory."""

import os
import resource
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None  # tidepred; tidepred-print is built next to it
SOURCE_DIR = os.environ.get(
    "TIDE_SOURCE_DIR", os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
HOURLY = os.path.join(SOURCE_DIR, "tests", "fixtures", "products", "boston_hourly.prn")


def tool():
    return os.path.join(os.path.dirname(PROGRAM), "tidepred-print")


def file_size_limit(size):
    def limit():
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    return limit


def run(args, **kwargs):
    return subprocess.run([tool()] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=120, **kwargs)


class PdfFile(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tide-print-file-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)
        return self.path(name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def test_a_link_of_the_name_is_replaced_and_its_target_kept(self):
        self.write("mine", b"my own file\n")
        os.symlink("mine", self.path("o.pdf"))
        done = run(["--pdf", self.path("o.pdf"), HOURLY])
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        self.assertEqual(self.read("mine"), b"my own file\n")
        self.assertFalse(os.path.islink(self.path("o.pdf")))
        self.assertTrue(self.read("o.pdf").startswith(b"%PDF"))
        self.assertEqual(sorted(os.listdir(self.folder)), ["mine", "o.pdf"])

    def test_an_output_that_is_an_input_is_refused_and_left_as_it_was(self):
        with open(HOURLY, "rb") as f:
            stream = f.read()
        given = self.write("in.prn", stream)
        os.symlink("in.prn", self.path("link.pdf"))
        os.link(given, self.path("hard.pdf"))
        for output in ("in.prn", "link.pdf", "hard.pdf"):
            with self.subTest(output=output):
                done = run(["--pdf", self.path(output), given])
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stderr.decode(),
                                 f"tidepred-print: cannot write {self.path(output)}: "
                                 f"it is the input {given}\n")
                self.assertEqual(self.read("in.prn"), stream)
        # Standard output appended to the input would never end.
        with open(given, "ab") as out:
            done = subprocess.run([tool(), given], stdout=out, stderr=subprocess.PIPE, timeout=60)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.decode(), "tidepred-print: cannot write standard output: "
                                               f"it is the input {given}\n")
        self.assertEqual(self.read("in.prn"), stream)
        self.assertEqual(sorted(os.listdir(self.folder)), ["hard.pdf", "in.prn", "link.pdf"])

    def test_a_folder_as_input_writes_nothing(self):
        self.write("old.pdf", b"an earlier PDF")
        for output in ("new.pdf", "old.pdf"):
            with self.subTest(output=output):
                done = run(["--pdf", self.path(output), HOURLY, self.folder])
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stderr.decode(),
                                 f"tidepred-print: cannot read {self.folder}: it is a folder\n")
        self.assertEqual(os.listdir(self.folder), ["old.pdf"])
        self.assertEqual(self.read("old.pdf"), b"an earlier PDF")

    def test_a_file_size_limit_leaves_no_output_and_no_temporary_file(self):
        self.write("old.pdf", b"an earlier PDF")
        for output in ("new.pdf", "old.pdf"):
            with self.subTest(output=output):
                done = run(["--pdf", self.path(output), HOURLY],
                           preexec_fn=file_size_limit(4000))
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stderr.decode(),
                                 f"tidepred-print: cannot write {self.path(output)}: "
                                 "File too large\n")
        self.assertEqual(os.listdir(self.folder), ["old.pdf"])
        self.assertEqual(self.read("old.pdf"), b"an earlier PDF")

    def test_a_device_is_written_straight(self):
        done = run(["--pdf", "/dev/null", HOURLY])
        self.assertEqual((done.returncode, done.stderr), (0, b""))


class LongLine(unittest.TestCase):
    SIZE = 40 * 1024 * 1024

    def test_a_line_without_its_end_is_read_in_bounded_memory(self):
        folder = tempfile.mkdtemp(prefix="tide-print-line-")
        try:
            line = os.path.join(folder, "line.prn")
            with open(line, "wb") as f:
                # Eight columns a piece, the last blanks of the line dropped.
                f.write(b"ABCDE\t\x1bE" * (self.SIZE // 8))
            # A child of its own, so that its peak memory is this run's alone.
            probe = ("import resource, subprocess, sys\n"
                     "done = subprocess.run(sys.argv[1:3], stdout=subprocess.PIPE)\n"
                     "out = done.stdout\n"
                     "print(done.returncode, len(out), out.count(b'\\n'),\n"
                     "      out[:16] == b'ABCDE   ABCDE   ',\n"
                     "      resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024)\n")
            # The sanitizer's quarantine of freed memory would count as held.
            options = os.environ.get("ASAN_OPTIONS", "")
            environment = dict(os.environ, ASAN_OPTIONS=(options + ":" if options else "") +
                               "quarantine_size_mb=1")
            done = subprocess.run([sys.executable, "-c", probe, tool(), line],
                                  stdout=subprocess.PIPE, timeout=300, check=True, env=environment)
            status, length, ends, start, megabytes = done.stdout.decode().split()
            self.assertEqual((status, length, ends, start), ("0", str(self.SIZE - 3), "0", "True"))
            # Holding the line whole took over 500 MB.
            self.assertLess(int(megabytes), 100, f"{megabytes} MB")
        finally:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
