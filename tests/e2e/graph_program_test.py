"""tidepred graph draws in tidepred itself: no other program is run (a
tidepred-graph beside it, in PATH or in the current folder never stands in),
and tidepred-graph is the same command as a program of its own, with the same
bytes, messages and status. The drawing is a module that tidepred loads from
its own installed place (PREFIX/lib/tidepred/modules/ for PREFIX/bin/tidepred) only
when it draws, as it loads the zones module (cctz) only to show or read a
zone's civil time: the program itself links neither library, and without its
modules it still does everything else."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from program_modules import MODULE_FOLDER, needed_libraries

PROGRAM = None
SOURCE_DIR = os.environ.get(
    "TIDE_SOURCE_DIR", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
BOSTON = os.path.join(SOURCE_DIR, "stations", "BOSTON.TXT")

# A stand-in drawing program: its arguments one a line, a message, status 7.
ECHO_PROGRAM = '#!/bin/sh\nprintf "%s\\n" "$@"\necho "from the stand-in" >&2\nexit 7\n'
MODULE = "tidepred-drawing.so"
DRAWING_LIBRARIES = ("libcairo", "libfontconfig", "libfreetype", "libpixman", "libpng", "libX")
ZONE_LIBRARIES = ("libcctz",)
HTTP_LIBRARIES = ("libmicrohttpd", "libgnutls")


def built_module():
    return os.path.join(os.path.dirname(PROGRAM), *MODULE_FOLDER, MODULE)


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
        # Installed as make install and the package install it.
        os.makedirs(os.path.join(self.work, *MODULE_FOLDER))
        shutil.copy2(built_module(), os.path.join(self.work, *MODULE_FOLDER, MODULE))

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


class WithoutItsModule(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="tide-graph-module-")
        self.addCleanup(shutil.rmtree, self.work, True)
        os.mkdir(os.path.join(self.work, "bin"))
        self.tidepred = os.path.join(self.work, "bin", "tidepred")
        shutil.copy2(PROGRAM, self.tidepred)

    def test_a_picture_fails_in_one_line_that_names_the_module(self):
        png = os.path.join(self.work, "tide.png")
        result = run(self.tidepred, "graph", BOSTON, "2026-12-01", "-o", png)
        self.assertEqual((result.returncode, result.stdout), (1, b""))
        wanted = os.path.join(self.work, *MODULE_FOLDER, MODULE)
        self.assertEqual(result.stderr.decode(),
                         "tidepred graph: %s: the drawing module %s is missing\n" % (png, wanted))
        self.assertFalse(os.path.exists(png))

    def test_a_module_in_the_current_folder_or_the_library_path_is_not_taken(self):
        here = os.path.join(self.work, "here")
        os.makedirs(os.path.join(here, *MODULE_FOLDER))
        shutil.copy2(built_module(), os.path.join(here, *MODULE_FOLDER, MODULE))
        shutil.copy2(built_module(), os.path.join(here, MODULE))
        result = run(self.tidepred, "graph", BOSTON, "2026-12-01", "-o", "-", "--format", "svg",
                     cwd=here, env_update={"LD_LIBRARY_PATH": here + os.pathsep +
                                           os.path.join(here, *MODULE_FOLDER)})
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"the drawing module", result.stderr)

    def test_the_commands_that_draw_nothing_run(self):
        version = run(self.tidepred, "--version")
        self.assertEqual((version.returncode, version.stderr), (0, b""))
        events = run(self.tidepred, "events", BOSTON, "2026-01-02")
        self.assertEqual((events.returncode, events.stderr), (0, b""))
        self.assertEqual(events.stdout, run(PROGRAM, "events", BOSTON, "2026-01-02").stdout)
        text = run(self.tidepred, "calendar", BOSTON, "2026-07")
        self.assertEqual((text.returncode, text.stderr), (0, b""))

    def test_a_zones_civil_time_fails_in_one_line_without_the_zones_module(self):
        result = run(self.tidepred, "events", BOSTON, "2026-01-02", "--zone", "America/New_York",
                     "--utc-offset", "-5")
        self.assertEqual((result.returncode, result.stdout), (1, b""))
        wanted = os.path.join(self.work, *MODULE_FOLDER, "tidepred-zones.so")
        self.assertEqual(result.stderr.decode(),
                         "tidepred events: --zone 'America/New_York': the zones module %s is "
                         "missing\n" % wanted)
        os.makedirs(os.path.join(self.work, *MODULE_FOLDER))
        shutil.copy2(os.path.join(os.path.dirname(PROGRAM), *MODULE_FOLDER, "tidepred-zones.so"),
                     os.path.join(self.work, *MODULE_FOLDER))
        result = run(self.tidepred, "events", BOSTON, "2026-01-02", "--zone", "America/New_York",
                     "--utc-offset", "-5")
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertEqual(result.stdout, run(PROGRAM, "events", BOSTON, "2026-01-02", "--zone",
                                            "America/New_York", "--utc-offset", "-5").stdout)

    def test_a_file_there_that_is_not_the_module_is_refused_in_one_line(self):
        os.makedirs(os.path.join(self.work, *MODULE_FOLDER))
        with open(os.path.join(self.work, *MODULE_FOLDER, MODULE), "w") as f:
            f.write("not a shared object\n")
        result = run(self.tidepred, "calendar", BOSTON, "2026-07", "--format", "pdf", "-o", "-")
        self.assertEqual((result.returncode, result.stdout), (1, b""))
        self.assertTrue(result.stderr.startswith(b"tidepred calendar: "), result.stderr)
        self.assertIn(b"cannot load the drawing module: ", result.stderr)
        self.assertEqual(result.stderr.count(b"\n"), 1, result.stderr)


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

    def test_only_the_modules_link_the_drawing_zone_and_http_libraries(self):
        for program in (PROGRAM, self.sibling):
            needed = needed_libraries(program)
            self.assertFalse([n for n in needed if n.startswith(
                DRAWING_LIBRARIES + ZONE_LIBRARIES + HTTP_LIBRARIES)], (program, needed))
        needed = needed_libraries(built_module())
        for library in ("libcairo.so.2", "libfontconfig.so.1"):
            self.assertIn(library, needed)
        zones = os.path.join(os.path.dirname(PROGRAM), *MODULE_FOLDER, "tidepred-zones.so")
        self.assertIn("libcctz.so.2", needed_libraries(zones))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
