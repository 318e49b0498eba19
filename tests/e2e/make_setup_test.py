"""The Makefile's set-up in a build folder of its own (BUILD_DIR in a temporary
folder): a configure that fails (a wrong TIDE_GRAPHICS) leaves a cache behind
and never blocks the next `make build`; that build, without graphics, runs the
dialog, the commands and the printer filter's text, while tidepred graph and
tidepred-print --pdf say in one line which package they need; `make install`
puts everything under DESTDIR and PREFIX, from where the program finds its
installed stations. The build is left for make_cairo_later_test."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

SOURCE_DIR = ts.SOURCE_DIR
# make test hands its JOBS down: with all cores the Release build here is what
# the suite waits for last.
JOBS = os.environ.get("TIDE_TEST_JOBS", "4")
HOURLY = os.path.join(SOURCE_DIR, "tests", "fixtures", "products", "boston_hourly.prn")
# The README's script-mode example: Boston's highs and lows of a day, no printing.
KEYS = "  BOSTON.TXT\r2026/12/01\r2026/12/01\rN\rY\rN\r N\rN\rN\rN\r"


# An outer make (make test GRAPHICS=ON) hands its variables down through the
# environment: the builds here start from the Makefile's own defaults.
OUTER_MAKE = ("MAKEFLAGS", "MFLAGS", "MAKELEVEL", "GRAPHICS", "BUILD_DIR", "PREFIX", "DESTDIR",
              "JOBS")


def make(*args, env_update=None):
    env = {k: v for k, v in os.environ.items() if k not in OUTER_MAKE}
    env.update(env_update or {})
    env["TIDE_INSTALL_PACKAGES"] = "no"  # a test never calls apt-get
    return subprocess.run(["make", "--no-print-directory", "-C", SOURCE_DIR, *args,
                           f"JOBS={JOBS}"], capture_output=True, text=True, env=env, timeout=1500)


def run(program, *args, cwd=None, keys=None):
    env = {k: v for k, v in os.environ.items() if k != "TIDE_STATIONS"}
    env["TIDE_DATE"] = "2026-12-22"
    return subprocess.run([program, *args], input=keys, capture_output=True, text=True,
                          cwd=cwd, env=env, timeout=120)


def shared_folder():
    """The folder of the set-up tests' one Release build: make_cairo_later_test
    goes on from the build that this test leaves there (a ctest fixture runs it
    after this one), so the program is built in Release once, not three times."""
    build_tree = os.environ.get("TIDE_BUILD_DIR")
    if not build_tree:
        return tempfile.mkdtemp(prefix="tide-make-")
    return os.path.join(build_tree, "make-setup")


class SetUpWithoutGraphics(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = shared_folder()
        shutil.rmtree(cls.folder, ignore_errors=True)
        os.makedirs(cls.folder)
        cls.build = os.path.join(cls.folder, "build")
        cls.failed = make("build", f"BUILD_DIR={cls.build}", "GRAPHICS=BOGUS")
        cls.cache_left = os.path.exists(os.path.join(cls.build, "CMakeCache.txt"))
        cls.built = make("build", f"BUILD_DIR={cls.build}", "GRAPHICS=OFF")

    @classmethod
    def tearDownClass(cls):
        # The build stays for make_cairo_later_test; what else was made goes.
        for name in os.listdir(cls.folder):
            if name != "build":
                shutil.rmtree(os.path.join(cls.folder, name), ignore_errors=True)

    def program(self, name):
        return os.path.join(self.build, name)

    def test_a_failed_configure_does_not_block_the_next_build(self):
        self.assertNotEqual(self.failed.returncode, 0)
        self.assertIn("TIDE_GRAPHICS is ON, OFF or AUTO, not 'BOGUS'", self.failed.stderr)
        self.assertTrue(self.cache_left, "the failed configure left no cache: nothing was tested")
        self.assertEqual(self.built.returncode, 0, self.built.stdout[-3000:] + self.built.stderr)
        for name in ("tidepred", "tidepred-station", "tidepred-print"):
            self.assertTrue(os.access(self.program(name), os.X_OK), name)
        self.assertFalse(os.path.exists(self.program("tidepred-graph")))

    def test_the_same_options_again_build_without_configuring(self):
        again = make("build", f"BUILD_DIR={self.build}", "GRAPHICS=OFF")
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertNotIn("cmake -S", again.stdout)

    def test_the_pictures_say_which_package_they_need(self):
        work = tempfile.mkdtemp(dir=self.folder)
        cases = (
            ([self.program("tidepred"), "graph", "BOSTON.TXT", "2026-12-01", "-o", "x.png"],
             "tidepred graph: "),
            ([self.program("tidepred"), "graph", "--help"], "tidepred graph: "),
            ([self.program("tidepred"), "calendar", "BOSTON.TXT", "2026-07", "-o", "x.pdf"],
             "tidepred calendar: "),
            ([self.program("tidepred"), "calendar", "BOSTON.TXT", "--format", "pdf", "-o", "-"],
             "tidepred calendar: "),
            ([self.program("tidepred-print"), "--pdf", "x.pdf", HOURLY], "tidepred-print: --pdf: "),
        )
        for command, prefix in cases:
            with self.subTest(command=command[1:]):
                done = run(*command, cwd=work)
                self.assertEqual((done.returncode, done.stdout, done.stderr),
                                 (1, "", prefix + ts.GRAPHICS_NOT_BUILT + "\n"))
        self.assertEqual(os.listdir(work), [])  # no picture, no half file

    def test_everything_else_runs(self):
        events = run(self.program("tidepred"), "events", "noaa/8443970", "2026-07-01",
                     "--zone", "auto")
        self.assertEqual(events.returncode, 0, events.stderr)
        self.assertRegex(events.stdout, r"\n2026-07-01 \d\d:\d\d -04:00 +\d+\.\d\d +high\n")
        text = run(self.program("tidepred-print"), HOURLY)
        self.assertEqual(text.returncode, 0, text.stderr)
        self.assertIn("BOSTON MA (8443970)", text.stdout)
        found = run(self.program("tidepred-station"), "find", "boston", "--limit", "1")
        self.assertEqual(found.returncode, 0, found.stderr)
        work = ts.make_workdir()
        try:
            dialog = run(self.program("tidepred"), cwd=work, keys=KEYS)
        finally:
            shutil.rmtree(work, ignore_errors=True)
        self.assertEqual(dialog.returncode, 0, dialog.stderr)
        self.assertIn("BOSTON MA (8443970)", dialog.stdout)

    def test_make_install_takes_prefix_and_destdir(self):
        root = os.path.join(self.folder, "root")
        done = make("install", f"BUILD_DIR={self.build}", "GRAPHICS=OFF", "PREFIX=/opt/tide pred",
                    f"DESTDIR={root}")
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        prefix = os.path.join(root, "opt", "tide pred")
        for path in ("bin/tidepred", "bin/tidepred-station", "bin/tidepred-print",
                     "share/man/man1/tidepred.1.gz", "share/tidepred/stations/catalogue.csv",
                     "share/tidepred/stations/BOSTON.TXT", "share/doc/tidepred/copyright"):
            self.assertTrue(os.path.isfile(os.path.join(prefix, path)), path)
        self.assertEqual(os.listdir(root), ["opt"])  # nothing beside the prefix
        # Run from the installed place, away from the source and build trees.
        elsewhere = tempfile.mkdtemp(dir=self.folder)
        events = run(os.path.join(prefix, "bin", "tidepred"), "events", "noaa/8443970",
                     "2026-07-01", cwd=elsewhere)
        self.assertEqual(events.returncode, 0, events.stderr)
        self.assertIn("BOSTON", events.stdout)


if __name__ == "__main__":
    sys.argv[1:] = []  # the program path that every end-to-end test is given
    unittest.main(verbosity=2)
