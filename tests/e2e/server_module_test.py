"""tidepred serve's HTTP server is a module, tidepred-http.so, that tidepred
loads from its own installed place (PREFIX/lib/tidepred/modules/ for
PREFIX/bin/tidepred) only to serve: the program itself links neither
libmicrohttpd nor the GnuTLS libraries it brings, and without the module every
other command still runs, and serve says what is missing in one line."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import served
from program_modules import MODULE_FOLDER, needed_libraries

PROGRAM = None
SOURCE_DIR = os.environ.get(
    "TIDE_SOURCE_DIR", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
BOSTON = os.path.join(SOURCE_DIR, "stations", "BOSTON.TXT")
MODULE = "tidepred-http.so"
HTTP_LIBRARIES = ("libmicrohttpd", "libgnutls", "libnettle", "libhogweed", "libgmp", "libp11-kit")


def built_module():
    return os.path.join(os.path.dirname(PROGRAM), *MODULE_FOLDER, MODULE)


def run(program, *args, cwd=None, env_update=None):
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    env.update(env_update or {})
    return subprocess.run([program, *args], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=env, cwd=cwd, timeout=120)


class Installed(unittest.TestCase):
    """A copy of tidepred in a bin/ of its own, with or without the module."""

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="tide-http-module-")
        self.addCleanup(shutil.rmtree, self.work, True)
        os.mkdir(os.path.join(self.work, "bin"))
        self.tidepred = os.path.join(self.work, "bin", "tidepred")
        shutil.copy2(PROGRAM, self.tidepred)
        self.wanted = os.path.join(self.work, *MODULE_FOLDER, MODULE)

    def install_modules(self):
        """The HTTP module and the zones module (a catalogue station's clock)."""
        os.makedirs(os.path.join(self.work, *MODULE_FOLDER), exist_ok=True)
        for name in (MODULE, "tidepred-zones.so"):
            shutil.copy2(os.path.join(os.path.dirname(PROGRAM), *MODULE_FOLDER, name),
                         os.path.join(self.work, *MODULE_FOLDER, name))

    def test_serve_without_its_module_fails_in_one_line_that_names_it(self):
        result = run(self.tidepred, "serve", "--listen", "127.0.0.1:0")
        self.assertEqual((result.returncode, result.stdout), (1, b""))
        self.assertEqual(result.stderr.decode(),
                         "tidepred serve: the HTTP module %s is missing\n" % self.wanted)

    def test_the_other_commands_run_without_it(self):
        version = run(self.tidepred, "--version")
        self.assertEqual((version.returncode, version.stderr), (0, b""))
        self.assertEqual(version.stdout, run(PROGRAM, "--version").stdout)
        events = run(self.tidepred, "events", BOSTON, "2026-01-02")
        self.assertEqual((events.returncode, events.stderr), (0, b""))
        self.assertEqual(events.stdout, run(PROGRAM, "events", BOSTON, "2026-01-02").stdout)
        help_text = run(self.tidepred, "serve", "--help")
        self.assertEqual((help_text.returncode, help_text.stderr), (0, b""))
        self.assertTrue(help_text.stdout.startswith(b"Usage: tidepred serve "), help_text.stdout)
        # Its options are read before the module is looked for.
        refused = run(self.tidepred, "serve", "--threads", "0")
        self.assertNotEqual(refused.returncode, 0)
        original = run(PROGRAM, "serve", "--threads", "0")
        self.assertEqual((refused.returncode, refused.stderr),
                         (original.returncode, original.stderr))

    def test_a_module_in_the_current_folder_or_the_library_path_is_not_taken(self):
        here = os.path.join(self.work, "here")
        os.makedirs(os.path.join(here, *MODULE_FOLDER))
        shutil.copy2(built_module(), os.path.join(here, *MODULE_FOLDER, MODULE))
        shutil.copy2(built_module(), os.path.join(here, MODULE))
        result = run(self.tidepred, "serve", "--listen", "127.0.0.1:0", cwd=here,
                     env_update={"LD_LIBRARY_PATH": here + os.pathsep +
                                 os.path.join(here, *MODULE_FOLDER)})
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(),
                         "tidepred serve: the HTTP module %s is missing\n" % self.wanted)

    def test_a_file_there_that_is_not_the_module_is_refused_in_one_line(self):
        os.makedirs(os.path.join(self.work, *MODULE_FOLDER))
        with open(self.wanted, "w") as f:
            f.write("not a shared object\n")
        result = run(self.tidepred, "serve", "--listen", "127.0.0.1:0")
        self.assertEqual((result.returncode, result.stdout), (1, b""))
        self.assertTrue(result.stderr.startswith(b"tidepred serve: cannot load the HTTP module: "),
                        result.stderr)
        self.assertEqual(result.stderr.count(b"\n"), 1, result.stderr)

    def test_with_its_module_installed_it_serves(self):
        self.install_modules()
        catalogue = dict(os.environ, TIDE_STATIONS=os.path.join(SOURCE_DIR, "stations"))
        with served.Server(self.tidepred, env=catalogue) as server:
            status, headers, body = server.get("/api/v1/events?station=noaa%2F8443970"
                                               "&from=2026-01-02&format=csv")
            self.assertEqual(status, 200, body)
            wanted = run(PROGRAM, "events", "noaa/8443970", "2026-01-02", "--format", "csv")
            self.assertEqual(body, wanted.stdout)
            self.assertEqual(server.stop(), 0)


class BuiltProgram(unittest.TestCase):
    def test_only_the_module_links_the_http_libraries(self):
        needed = needed_libraries(PROGRAM)
        self.assertFalse([n for n in needed if n.startswith(HTTP_LIBRARIES)], needed)
        self.assertTrue([n for n in needed_libraries(built_module())
                         if n.startswith("libmicrohttpd.so.")])


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
