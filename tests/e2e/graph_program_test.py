"""tidepred graph runs tidepred-graph from the folder of the running tidepred:
with the same arguments, its own output and status; never one found through
PATH or the current folder; a missing or unrunnable one is a one-line error
with status 1. tidepred itself loads no cairo."""

import os
import shutil
import stat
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
                          env=env, cwd=cwd, timeout=60)


def write_program(path, text, mode=0o755):
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, mode)


class SiblingProgram(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="tide-graph-program-")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.alone = os.path.join(self.work, "bin")
        os.mkdir(self.alone)
        self.tidepred = os.path.join(self.alone, "tidepred")
        shutil.copy2(PROGRAM, self.tidepred)
        self.sibling = os.path.join(self.alone, "tidepred-graph")

    def test_a_missing_sibling_is_one_line_and_status_one(self):
        png = os.path.join(self.work, "tide.png")
        for args in ([BOSTON, "2026-12-01", "-o", png], ["--help"], []):
            result = run(self.tidepred, "graph", *args)
            self.assertEqual(result.returncode, 1, args)
            self.assertEqual(result.stdout, b"", args)
            self.assertEqual(result.stderr.decode(), "tidepred graph: cannot run %s: "
                             "No such file or directory\n" % self.sibling, args)
        self.assertFalse(os.path.exists(png))

    def test_a_sibling_that_cannot_be_run_is_one_line_and_status_one(self):
        write_program(self.sibling, ECHO_PROGRAM, mode=0o644)
        result = run(self.tidepred, "graph", "--help")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(),
                         "tidepred graph: cannot run %s: Permission denied\n" % self.sibling)

    def test_neither_path_nor_the_current_folder_stands_in(self):
        elsewhere = os.path.join(self.work, "elsewhere")
        os.mkdir(elsewhere)
        write_program(os.path.join(elsewhere, "tidepred-graph"), ECHO_PROGRAM)
        result = run(self.tidepred, "graph", "--help", cwd=elsewhere,
                     env_update={"PATH": elsewhere + os.pathsep + os.environ.get("PATH", "")})
        self.assertEqual(result.returncode, 1)
        self.assertIn("cannot run %s:" % self.sibling, result.stderr.decode())

    def test_the_arguments_output_and_status_are_the_siblings(self):
        write_program(self.sibling, ECHO_PROGRAM)
        args = ["STATION NAME", "", "-o", "a b.png", "--dark", "\u00e9t\u00e9"]
        result = run(self.tidepred, "graph", *args)
        self.assertEqual(result.returncode, 7)
        self.assertEqual(result.stdout.decode(), "".join(a + "\n" for a in args))
        self.assertEqual(result.stderr.decode(), "from the stand-in\n")


class BuiltPrograms(unittest.TestCase):
    def test_help_through_tidepred_is_the_drawing_programs(self):
        sibling = os.path.join(os.path.dirname(PROGRAM), "tidepred-graph")
        through = run(PROGRAM, "graph", "--help")
        direct = run(sibling, "--help")
        self.assertEqual(through.returncode, 0, through.stderr)
        self.assertTrue(through.stdout.startswith(b"Usage: tidepred graph STATION [FROM [TO]]"))
        self.assertEqual(through.stdout, direct.stdout)

    @unittest.skipUnless(shutil.which("ldd"), "ldd is not installed")
    def test_only_the_drawing_program_loads_cairo(self):
        def libraries(path):
            result = subprocess.run(["ldd", path], stdout=subprocess.PIPE, check=True, timeout=60)
            return result.stdout.decode()

        drawing = ("libcairo", "libfontconfig", "libfreetype", "libpixman", "libX11", "libxcb")
        own = libraries(PROGRAM)
        for name in drawing:
            self.assertNotIn(name, own)
        # The same check finds cairo where it is linked.
        self.assertIn("libcairo", libraries(os.path.join(os.path.dirname(PROGRAM), "tidepred-graph")))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
