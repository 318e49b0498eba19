"""Every program reports a write that a file-size limit stops as any failed
write, in one line with status 1 (never killed by SIGXFSZ); the dialog's
script mode ends as the commands do when its output fails or its reader goes
away; a read error names the file; import refuses a name it cannot print."""

import os
import resource
import shutil
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None
TOO_LARGE = "File too large"


def beside(name):
    return os.path.join(os.path.dirname(PROGRAM), name)


def file_size_limit(size):
    def limit():
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    return limit


class FileSizeLimit(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tide-fsize-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def run_limited(self, args, stdin=None):
        out = os.path.join(self.folder, "out")
        with open(out, "wb") as f:
            return subprocess.run(args, stdin=stdin, stdout=f, stderr=subprocess.PIPE,
                                  cwd=ts.STATIONS_DIR, timeout=300,
                                  preexec_fn=file_size_limit(1000))

    def test_the_commands_say_the_output_is_too_large(self):
        cases = (
            ([PROGRAM, "events", "BOSTON.TXT", "2026-01-01", "2026-03-01"],
             "tidepred events: cannot write the output: " + TOO_LARGE),
            ([beside("tidepred-station"), "find", "a", "--limit", "100000"],
             "tidepred-station: cannot write the output: " + TOO_LARGE),
            ([beside("tidepred-print"), os.path.join(ts.SOURCE_DIR, "tests", "fixtures",
                                                     "products", "boston_hourly.prn")],
             "tidepred-print: cannot write the text to standard output: " + TOO_LARGE),
        )
        for args, message in cases:
            with self.subTest(args=args[:2]):
                done = self.run_limited(args)
                self.assertEqual((done.returncode, done.stderr.decode()), (1, message + "\n"))

    def test_graph_leaves_no_picture(self):
        picture = os.path.join(self.folder, "tide.png")
        done = self.run_limited([PROGRAM, "graph", "BOSTON.TXT", "2026-01-01", "2026-01-03",
                                 "-o", picture])
        self.assertEqual((done.returncode, done.stderr.decode()),
                         (1, f"tidepred graph: {picture}: cannot write: {TOO_LARGE}\n"))
        self.assertEqual(os.listdir(self.folder), ["out"])

    def test_the_dialogs_screens_are_one_line_too(self):
        with tempfile.TemporaryFile() as keys:
            keys.write(b"x" * 40)
            keys.seek(0)
            done = self.run_limited([PROGRAM], stdin=keys)
        self.assertEqual((done.returncode, done.stderr.decode()),
                         (1, f"tidepred: cannot write the screens: {TOO_LARGE}\n"))


class ScriptOutput(unittest.TestCase):
    def test_a_closed_output_is_one_line_and_status_1(self):
        done = subprocess.run([PROGRAM], input=b"xxxx", stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, cwd=ts.STATIONS_DIR, timeout=120,
                              pass_fds=(), close_fds=True,
                              preexec_fn=lambda: os.close(1))
        self.assertEqual((done.returncode, done.stderr.decode()),
                         (1, "tidepred: cannot write the screens: Bad file descriptor\n"))

    def test_a_reader_that_goes_away_ends_it_quietly(self):
        run = subprocess.Popen([PROGRAM], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, cwd=ts.STATIONS_DIR)
        first = run.stdout.readline()
        run.stdout.close()
        # Every key brings a screen more, into the closed pipe.
        try:
            run.stdin.write(b"x" * 30)
            run.stdin.close()
        except BrokenPipeError:
            pass
        err = run.stderr.read()
        run.stderr.close()
        self.assertEqual(first, b"--- screen 1, cursor 25,52 ---\n")
        self.assertEqual((run.wait(timeout=120), err), (0, b""))


class ReadError(unittest.TestCase):
    # Reading this file at its start fails with EIO: nothing is mapped there.
    FAILING = "/proc/self/mem"

    def test_a_read_error_names_the_file(self):
        reason = f"{self.FAILING}: cannot be read (Input/output error)"
        cases = (([beside("tidepred-station"), "check", self.FAILING], reason),
                 ([PROGRAM, "events", self.FAILING, "2026-01-01"], "tidepred: " + reason))
        for args, message in cases:
            with self.subTest(args=args[:2]):
                done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                      timeout=60)
                self.assertEqual((done.returncode, done.stderr.decode()), (1, message + "\n"))

    def test_the_dialog_names_a_list_it_cannot_read(self):
        folder = tempfile.mkdtemp(prefix="tide-read-error-")
        try:
            os.symlink(self.FAILING, os.path.join(folder, "STALIST.T&C"))
            done = subprocess.run([PROGRAM], input=b"xxxx", stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, cwd=folder, timeout=120)
            self.assertEqual((done.returncode, done.stderr.decode()),
                             (1, "tidepred: STALIST.T&C: cannot be read (Input/output error)\n"))
        finally:
            shutil.rmtree(folder, ignore_errors=True)


class ImportName(unittest.TestCase):
    def test_control_characters_and_blank_names_are_refused(self):
        folder = tempfile.mkdtemp(prefix="tide-import-name-")
        try:
            table = os.path.join(folder, "t.csv")
            with open(table, "w") as f:
                f.write("M2,1.0,10\n")
            cases = (("A\x1b[2JB", "--name: control characters cannot be part of a station's name"),
                     ("BELL\x07", "--name: control characters cannot be part of a station's name"),
                     # CSI in UTF-8, a terminal's command too
                     ("CSI\u009b2J", "--name: control characters cannot be part of a station's"
                      " name"),
                     (b"BAD\xffBYTE", "--name: the name is not UTF-8 text"),
                     ("   ", "give the station's name with --name TEXT"))
            for name, message in cases:
                with self.subTest(name=repr(name)):
                    done = subprocess.run(
                        [beside("tidepred-station"), "import", table, "-o",
                         os.path.join(folder, "X.TXT"), "--name", name, "--units", "feet",
                         "--phase", "local"], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                        timeout=60)
                    self.assertEqual((done.returncode, done.stdout), (2, b""))
                    self.assertEqual(done.stderr.decode(), f"tidepred-station: import: {message} "
                                                           "(see tidepred-station --help)\n")
            self.assertEqual(os.listdir(folder), ["t.csv"])
        finally:
            shutil.rmtree(folder, ignore_errors=True)


class AmbiguousStation(unittest.TestCase):
    def test_the_listing_points_to_the_stations_command_not_to_a_missing_option(self):
        done = subprocess.run([PROGRAM, "events", "san", "2026-01-01"], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, cwd=ts.STATIONS_DIR, timeout=120)
        self.assertEqual(done.returncode, 2)
        last = done.stderr.decode().splitlines()[-1]
        self.assertRegex(last, r"^\d+ more stations match "
                               r"\('tidepred stations san --limit 0' lists them all\)$")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
