"""tidepred graph draws in tidepred itself: no other program is run (a
tidepred-graph beside it, in PATH or in the current folder never stands in),
and tidepred-graph is the same command as a program of its own, with the same
bytes, messages and status."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None
SOURCE_DIR = os.environ.get(
    "TIDE_SOURCE_DIR", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
BOSTON = os.path.join(SOURCE_DIR, "stations", "BOSTON.TXT")

# A stand-in drawing program: its arguments one a line, a message, status 7.
ECHO_PROGRAM = '#!/bin/sh\nprintf "%s\\n" "$@"\necho "from the stand-in" >&2\nexit 7\n'


def run(program, *args, cwd=None, env_update=None):
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    env.update(env_update or {})
    return subprocess.run([program, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env=env, cwd=cwd, timeout=120)


def write_program(path, text, mode=0o755):
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, mode)


class DrawnInProcess(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="tide-graph-program-")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.alone = os.path.join(self.work, "bin")
        os.mkdir(self.alone)
        self.tidepred = os.path.join(self.alone, "tidepred")
        shutil.copy2(PROGRAM, self.tidepred)

    def test_tidepred_alone_draws_the_picture(self):
        png = os.path.join(self.work, "tide.png")
        result = run(self.tidepred, "graph", BOSTON, "2026-12-01", "-o", png)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))
        with open(png, "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")

    def test_no_stand_in_beside_in_path_or_here_is_run(self):
        write_program(os.path.join(self.alone, "tidepred-graph"), ECHO_PROGRAM)
        elsewhere = os.path.join(self.work, "elsewhere")
        os.mkdir(elsewhere)
        write_program(os.path.join(elsewhere, "tidepred-graph"), ECHO_PROGRAM)
        result = run(self.tidepred, "graph", BOSTON, "2026-12-01", "-o", "-", "--format", "svg",
                     cwd=elsewhere,
                     env_update={"PATH": elsewhere + os.pathsep + os.environ.get("PATH", "")})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stdout.startswith(b"<?xml"))
        self.assertNotIn(b"stand-in", result.stderr)


class BuiltPrograms(unittest.TestCase):
    def setUp(self):
        self.sibling = os.path.join(os.path.dirname(PROGRAM), "tidepred-graph")

    def test_tidepred_graph_is_the_same_command(self):
        for args in (["--help"],
                     [BOSTON, "2026-12-01", "2026-12-03", "-o", "-", "--format", "png"],
                     [BOSTON, "2026-12-01", "-o", "-", "--format", "svg", "--dark"],
                     [BOSTON, "2026-12-01", "-o", "tide.gif"],
                     []):
            through = run(PROGRAM, "graph", *args)
            direct = run(self.sibling, *args)
            self.assertEqual(
                (through.returncode, through.stdout, through.stderr),
                (direct.returncode, direct.stdout, direct.stderr), args)
        self.assertTrue(run(PROGRAM, "graph", "--help").stdout.startswith(
            b"Usage: tidepred graph STATION [FROM [TO]]"))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
