"""tidepred-station's output ends as the program's commands do: a reader that
goes away ends it quietly with the command's own status, a failed write is a
one-line failure with status 1."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None


def station_tool():
    build = os.environ.get("TIDE_BUILD_DIR", os.path.dirname(PROGRAM))
    return os.path.join(build, "tidepred-station")


def environment():
    return dict(os.environ, TIDE_STATIONS=ts.STATIONS_DIR)


class OutputEnds(unittest.TestCase):
    def test_a_closed_pipe_ends_quietly_with_the_command_status(self):
        # Thousands of rows: far more than a pipe holds, so writes go on after the close.
        proc = subprocess.Popen([station_tool(), "find", "a", "--limit", "100000"],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                env=environment())
        first = proc.stdout.readline()
        proc.stdout.close()
        err = proc.stderr.read()
        proc.stderr.close()
        status = proc.wait(timeout=60)
        self.assertTrue(first.strip(), "find wrote no first row")
        self.assertEqual((status, err), (0, b""))

    def test_a_failed_write_is_status_1_in_one_line(self):
        # Standard output is a file on a disk with no room: no file may grow.
        folder = tempfile.mkdtemp(prefix="tide-full-")
        self.addCleanup(shutil.rmtree, folder, True)
        with open(os.path.join(folder, "FULL.OUT"), "wb") as full:
            # Fewer matches than the limit: no line about more of them on stderr.
            done = subprocess.run([station_tool(), "find", "boston", "harbor"], stdout=full,
                                  stderr=subprocess.PIPE, env=environment(),
                                  preexec_fn=ts.file_size_limit(0), timeout=60)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.decode(),
                         "tidepred-station: cannot write the output: File too large\n")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
