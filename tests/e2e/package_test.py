"""The Debian package that `make package` builds, made by CPack from this
build into a temporary folder: its name and control fields, its files, a
copyright file that names every licence of the catalogue, and the programs run
from the package's files unpacked into a temporary root (dpkg-deb -x), where
they find their installed stations; lintian, where installed, reports no
error."""

import csv
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import served
import tidescript as ts

PROGRAM = None
BUILD_DIR = os.environ.get("TIDE_BUILD_DIR", "")
# Boston from the installed stations, the README's script-mode answers.
KEYS = "  BOSTON.TXT\r2026/12/01\r2026/12/01\rN\rY\rN\r N\rN\rN\rN\r"


def project_version():
    with open(os.path.join(ts.SOURCE_DIR, "CMakeLists.txt")) as f:
        return re.search(r"^project\(tidepred VERSION (\S+?)[ )]", f.read(), re.M).group(1)


def output(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True,
                          timeout=300).stdout


def catalogue_licences():
    with open(os.path.join(ts.SOURCE_DIR, "stations", "catalogue.csv"), newline="",
              encoding="utf-8") as f:
        return {row["licence"] for row in csv.DictReader(f)}


def short_name(licence):
    """A licence as the catalogue writes it, as a copyright file's short name."""
    return re.sub(r"\s+", "-", licence.strip()).lower()


@unittest.skipUnless(shutil.which("cpack") and shutil.which("dpkg-deb"), "needs cpack and dpkg-deb")
class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="tide-package-")
        out = os.path.join(cls.folder, "out")
        made = subprocess.run(["cpack", "-G", "DEB", "--config",
                               os.path.join(BUILD_DIR, "CPackConfig.cmake"), "-B", out],
                              capture_output=True, text=True, timeout=600)
        if made.returncode != 0:
            raise AssertionError("cpack failed: " + made.stdout + made.stderr)
        cls.debs = glob.glob(os.path.join(out, "*.deb"))
        cls.deb = cls.debs[0] if len(cls.debs) == 1 else None
        cls.root = os.path.join(cls.folder, "root")
        if cls.deb:
            output("dpkg-deb", "-x", cls.deb, cls.root)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def setUp(self):
        self.assertIsNotNone(self.deb, f"cpack made {self.debs}, not one .deb")

    def field(self, name):
        return output("dpkg-deb", "-f", self.deb, name).strip()

    def run_installed(self, name, *args, keys=None):
        env = {k: v for k, v in os.environ.items() if k != "TIDE_STATIONS"}
        env["TIDE_DATE"] = "2026-12-22"
        work = tempfile.mkdtemp(dir=self.folder)  # an empty folder: no STALIST.T&C
        done = subprocess.run([os.path.join(self.root, "usr", "bin", name), *args], input=keys,
                              capture_output=True, text=True, cwd=work, env=env, timeout=120)
        return done, work

    def test_name_version_and_dependencies(self):
        version = project_version()
        arch = output("dpkg", "--print-architecture").strip()
        self.assertEqual(os.path.basename(self.deb), f"tidepred_{version}_{arch}.deb")
        self.assertEqual((self.field("Package"), self.field("Version")), ("tidepred", version))
        depends = {d.split()[0] for d in self.field("Depends").split(", ")}
        wanted = {"libc6", "libncursesw6"}
        if ts.GRAPHICS_BUILT:
            wanted |= {"libcairo2", "libfontconfig1", "fonts-dejavu-core"}
        self.assertLessEqual(wanted, depends)
        # tidepred serve's library, needed by the HTTP module alone.
        self.assertTrue([d for d in depends if d.startswith("libmicrohttpd")], depends)

    def test_the_files(self):
        usr = os.path.join(self.root, "usr")
        programs = ["tidepred", "tidepred-station", "tidepred-print"]
        if ts.GRAPHICS_BUILT:
            programs.append("tidepred-graph")
        self.assertEqual(sorted(os.listdir(os.path.join(usr, "bin"))), sorted(programs))
        modules = ["tidepred-zones.so", "tidepred-http.so"]  # private to the programs
        if ts.GRAPHICS_BUILT:
            modules.append("tidepred-drawing.so")
        self.assertEqual(sorted(os.listdir(os.path.join(usr, "lib", "tidepred", "modules"))),
                         sorted(modules))
        self.assertEqual(sorted(os.listdir(os.path.join(usr, "share", "man", "man1"))),
                         sorted(p + ".gz" for p in os.listdir(os.path.join(ts.SOURCE_DIR, "man"))))
        stations = os.path.join(usr, "share", "tidepred", "stations")
        for name in sorted(os.listdir(ts.STATIONS_DIR)):
            with self.subTest(station_file=name):
                self.assertTrue(os.path.exists(os.path.join(stations, name)))
        self.assertTrue(os.path.isfile(os.path.join(usr, "share", "doc", "tidepred", "copyright")))

    def test_the_service_runs_the_installed_server_as_a_user_of_its_own_on_localhost(self):
        with open(os.path.join(self.root, "usr", "lib", "systemd", "system",
                               "tidepred-serve.service")) as f:
            unit = dict(line.split("=", 1) for line in f.read().splitlines()
                        if "=" in line and not line.startswith("#"))
        self.assertEqual(unit["ExecStart"], "/usr/bin/tidepred serve $TIDEPRED_SERVE_OPTIONS")
        self.assertTrue(os.path.exists(os.path.join(self.root, "usr", "bin", "tidepred")))
        self.assertEqual(unit["DynamicUser"], "yes")
        self.assertEqual(unit["ProtectSystem"], "strict")
        self.assertEqual(unit["Environment"], '"TIDEPRED_SERVE_OPTIONS=--listen 127.0.0.1:8080"')
        self.assertEqual(unit["KillSignal"], "SIGTERM")

    def test_the_copyright_names_every_licence_of_the_catalogue(self):
        with open(os.path.join(self.root, "usr", "share", "doc", "tidepred", "copyright")) as f:
            text = f.read()
        used = set()
        for line in re.findall(r"^License: (.+)$", text, re.M):
            used |= {name.lower() for name in line.split(" and ")}
        standalone = {p.split("\n")[0][len("License: "):].lower()
                      for p in text.split("\n\n") if p.startswith("License: ")}
        for licence in sorted(catalogue_licences()):
            with self.subTest(licence=licence):
                self.assertIn(short_name(licence), used)
                self.assertIn(short_name(licence), standalone)  # with its text

    def test_the_installed_programs_run_with_their_installed_stations(self):
        version = project_version()
        for name in ("tidepred", "tidepred-station", "tidepred-print"):
            with self.subTest(program=name):
                done, _ = self.run_installed(name, "--version")
                self.assertEqual((done.returncode, done.stdout), (0, f"{name} {version}\n"))
        events, _ = self.run_installed("tidepred", "events", "noaa/8443970", "2026-07-01",
                                       "--zone", "auto")
        self.assertEqual(events.returncode, 0, events.stderr)
        self.assertRegex(events.stdout, r"\n2026-07-01 \d\d:\d\d -04:00 +\d+\.\d\d +high\n")
        dialog, _ = self.run_installed("tidepred", keys=KEYS)
        self.assertEqual(dialog.returncode, 0, dialog.stderr)
        self.assertIn("BOSTON MA (8443970)", dialog.stdout)
        if ts.GRAPHICS_BUILT:
            graph, work = self.run_installed("tidepred", "graph", "noaa/8443970", "2026-07-01",
                                             "-o", "boston.svg")
            self.assertEqual(graph.returncode, 0, graph.stderr)
            self.assertTrue(os.path.getsize(os.path.join(work, "boston.svg")) > 0)

    def test_the_installed_server_serves_through_its_installed_module(self):
        env = {k: v for k, v in os.environ.items() if k != "TIDE_STATIONS"}
        work = tempfile.mkdtemp(dir=self.folder)
        with served.Server(os.path.join(self.root, "usr", "bin", "tidepred"), env=env,
                           cwd=work) as server:
            status, _, body = server.get("/api/v1/events?station=noaa%2F8443970&from=2026-07-01")
            self.assertEqual(status, 200, body)
            self.assertIn(b'"station":"BOSTON MA (8443970)"', body)
            self.assertEqual(server.stop(), 0)

    def test_the_programs_carry_no_path_of_the_build(self):
        # The sanitizers' own records keep the headers' full names (GCC 12
        # maps only the file names of messages and debug information); a
        # sanitized build is a test build, never the one `make package` makes.
        with open(os.path.join(BUILD_DIR, "CMakeCache.txt")) as f:
            if "TIDE_SANITIZE:BOOL=ON" in f.read():
                self.skipTest("a sanitized build keeps its header paths in the sanitizers' records")
        folders = {os.path.realpath(ts.SOURCE_DIR), os.path.realpath(BUILD_DIR)}
        bin_folder = os.path.join(self.root, "usr", "bin")
        files = [os.path.join(bin_folder, name) for name in sorted(os.listdir(bin_folder))]
        modules = os.path.join(self.root, "usr", "lib", "tidepred", "modules")
        files += [os.path.join(modules, name) for name in sorted(os.listdir(modules))]
        for path in files:
            name = os.path.basename(path)
            with open(path, "rb") as f:
                data = f.read()
            for folder in sorted(folders):
                with self.subTest(program=name, folder=folder):
                    at = data.find(folder.encode())
                    self.assertEqual(at, -1, data[max(0, at - 40):at + 120])

    def test_a_program_without_a_manual_page_has_the_reason_for_lintian(self):
        overrides = os.path.join(self.root, "usr", "share", "lintian", "overrides", "tidepred")
        if not ts.GRAPHICS_BUILT:
            self.assertFalse(os.path.exists(overrides))
            return
        with open(overrides) as f:
            lines = [line for line in f.read().splitlines() if line and not line.startswith("#")]
        self.assertEqual(lines, ["tidepred: no-manual-page [usr/bin/tidepred-graph]"])

    @unittest.skipUnless(shutil.which("lintian"), "lintian is not installed")
    def test_lintian_reports_no_error(self):
        done = subprocess.run(["lintian", "--no-tag-display-limit", self.deb],
                              capture_output=True, text=True, timeout=600)
        errors = [line for line in done.stdout.splitlines() if line.startswith("E:")]
        self.assertEqual(errors, [], done.stdout)
        warnings = [line for line in done.stdout.splitlines() if line.startswith("W:")]
        self.assertEqual(warnings, [], done.stdout)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
