"""scripts/install-packages, over stand-ins for dpkg-query, apt-get and sudo:
it asks apt-get for exactly the packages that a target needs and that are
missing (none, without a word, when nothing is), non-interactively and as root
or through sudo; where it cannot install it says so in one line naming the
packages and the command to run by hand, with status 1."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = os.environ.get(
    "TIDE_SOURCE_DIR", os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
SCRIPT = os.path.join(SOURCE_DIR, "scripts", "install-packages")

BUILD = ["build-essential", "cmake", "libncurses-dev", "libcctz-dev", "libnova-dev",
         "libmicrohttpd-dev"]
PICTURES = ["pkgconf", "libcairo2-dev", "fontconfig", "fonts-dejavu-core"]
TESTING = ["libgtest-dev", "python3", "tmux", "poppler-utils", "tzdata", "python3-ephem",
           "python3-icalendar", "dpkg-dev", "file", "haproxy", "python3-selenium", "chromium",
           "chromium-driver"]

# dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' PACKAGE...: the ones in
# FAKE_INSTALLED are installed, the others unknown.
DPKG_QUERY = r"""#!/bin/sh
shift 2
status=0
for p in "$@"; do
  case " $FAKE_INSTALLED " in
    *" $p "*) echo "$p ii " ;;
    *) echo "dpkg-query: no packages found matching $p" >&2; status=1 ;;
  esac
done
exit $status
"""
# Logs each call with the frontend it was given; FAKE_APT_FAIL fails install.
APT_GET = r"""#!/bin/sh
echo "apt-get $DEBIAN_FRONTEND $*" >> "$FAKE_LOG"
if [ "$1" = install ] || [ "$3" = install ] || [ "$4" = install ]; then
  if [ -n "$FAKE_APT_FAIL" ]; then
    echo "E: Unable to locate package $FAKE_APT_FAIL" >&2
    exit 100
  fi
fi
"""
SUDO = r"""#!/bin/sh
echo "sudo $*" >> "$FAKE_LOG"
[ "$1" = -n ] && shift
exec "$@"
"""
# What the script itself runs, besides the stand-ins.
TOOLS = ["bash", "env", "grep", "awk", "tail", "mktemp", "rm"]


class Machine:
    """A folder of stand-ins first on PATH (and, with debian=False, no
    dpkg-query or apt-get at all)."""

    def __init__(self, debian=True, sudo=True):
        self.folder = tempfile.mkdtemp(prefix="tide-packages-")
        os.chmod(self.folder, 0o777)  # the unprivileged runs write their log here
        self.bin = os.path.join(self.folder, "bin")
        os.mkdir(self.bin)
        os.chmod(self.bin, 0o755)
        self.log = os.path.join(self.folder, "log")
        stand_ins = {"sudo": SUDO} if sudo else {}
        if debian:
            stand_ins.update({"dpkg-query": DPKG_QUERY, "apt-get": APT_GET})
        for name, text in stand_ins.items():
            path = os.path.join(self.bin, name)
            with open(path, "w") as f:
                f.write(text)
            os.chmod(path, 0o755)
        for tool in TOOLS:
            os.symlink(shutil.which(tool), os.path.join(self.bin, tool))

    def run(self, *args, installed=(), fail="", env=None, as_user=False):
        environment = {"PATH": self.bin, "FAKE_INSTALLED": " ".join(installed),
                       "FAKE_LOG": self.log, "FAKE_APT_FAIL": fail, "TMPDIR": self.folder}
        environment.update(env or {})
        command = [shutil.which("bash"), SCRIPT, *args]
        if as_user:
            command = [shutil.which("setpriv"), "--reuid=65534", "--regid=65534",
                       "--clear-groups", *command]
        done = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              env=environment, timeout=60)
        calls = []
        if os.path.exists(self.log):
            with open(self.log) as f:
                calls = f.read().splitlines()
            os.remove(self.log)
        return done.returncode, done.stderr, calls

    def close(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def install_calls(packages):
    return ["apt-get noninteractive update -qq",
            "apt-get noninteractive install -y -qq --no-install-recommends " + " ".join(packages)]


def readable_by_others(path):
    """Whether a user outside root's groups can read path (every folder above
    it searchable)."""
    path = os.path.abspath(path)
    if os.stat(path).st_mode & 0o004 == 0:
        return False
    folder = os.path.dirname(path)
    while True:
        if os.stat(folder).st_mode & 0o001 == 0:
            return False
        if folder == os.path.dirname(folder):
            return True
        folder = os.path.dirname(folder)


class AsRoot(unittest.TestCase):
    def setUp(self):
        if os.geteuid() != 0:
            self.skipTest("these cases run the script as root")
        self.machine = Machine()

    def tearDown(self):
        self.machine.close()

    def test_it_installs_exactly_what_a_target_lacks(self):
        cases = (
            # target and graphics, installed packages, apt-get's calls
            (["run"], BUILD + PICTURES, []),
            (["run", "AUTO"], BUILD, install_calls(PICTURES)),
            (["run", "ON"], BUILD[1:] + PICTURES[1:], install_calls(["build-essential", "pkgconf"])),
            (["run", "OFF"], BUILD, []),
            (["run", "off"], BUILD[:2],
             install_calls(["libncurses-dev", "libcctz-dev", "libnova-dev", "libmicrohttpd-dev"])),
            (["test"], BUILD + PICTURES, install_calls(TESTING)),
            (["test", "OFF"], BUILD + TESTING, []),
            (["bench", "OFF"], BUILD, install_calls(["libbenchmark-dev", "wrk"])),
            (["package", "OFF"], BUILD + ["file"], install_calls(["dpkg-dev"])),
            (["ci", "OFF"], BUILD + TESTING, install_calls(["lintian"])),
        )
        for args, installed, calls in cases:
            with self.subTest(args=args):
                status, err, seen = self.machine.run(*args, installed=installed)
                self.assertEqual(status, 0, err)
                self.assertEqual(seen, calls)
                # Silent when nothing is missing, one line saying what it installs otherwise.
                self.assertEqual(len(err.splitlines()), 1 if calls else 0, err)

    def test_a_failed_install_is_one_line_naming_the_packages_and_the_command(self):
        reason = " (E: Unable to locate package fontconfig); run by hand: sudo apt-get install "
        cases = (
            # graphics, installed, the line, status: AUTO goes on without the pictures alone
            ("ON", BUILD + PICTURES[:2],
             "cannot install fontconfig fonts-dejavu-core" + reason
             + "fontconfig fonts-dejavu-core", 1),
            ("AUTO", BUILD[1:] + PICTURES[:2],
             "cannot install build-essential fontconfig fonts-dejavu-core" + reason
             + "build-essential fontconfig fonts-dejavu-core", 1),
            ("AUTO", BUILD + PICTURES[:2],
             "cannot install fontconfig fonts-dejavu-core" + reason
             + "fontconfig fonts-dejavu-core; building without graphics", 0),
        )
        for graphics, installed, line, status in cases:
            with self.subTest(graphics=graphics, installed=installed):
                got, err, calls = self.machine.run("run", graphics, installed=installed,
                                                   fail="fontconfig")
                missing = [p for p in BUILD + PICTURES if p not in installed]
                self.assertEqual(calls, install_calls(missing))
                self.assertEqual((got, err.splitlines()[-1]), (status, "install-packages: " + line))

    def test_only_checking_never_calls_apt_get(self):
        status, err, calls = self.machine.run("run", "OFF", installed=BUILD[1:],
                                              env={"TIDE_INSTALL_PACKAGES": "no"})
        self.assertEqual((status, calls), (1, []))
        self.assertEqual(err, "install-packages: the Debian packages build-essential are "
                              "missing; install them: sudo apt-get install build-essential\n")
        status, err, calls = self.machine.run("run", "OFF", installed=BUILD,
                                              env={"TIDE_INSTALL_PACKAGES": "no"})
        self.assertEqual((status, err, calls), (0, "", []))
        status, err, calls = self.machine.run("run", "AUTO", installed=BUILD,
                                              env={"TIDE_INSTALL_PACKAGES": "no"})
        self.assertEqual((status, calls), (0, []))
        self.assertTrue(err.endswith("; building without graphics\n"), err)

    def test_a_wrong_target_is_a_usage_error(self):
        status, err, calls = self.machine.run("everything")
        self.assertEqual((status, calls), (2, []))
        self.assertIn("usage: scripts/install-packages", err)


class AsAnotherUser(unittest.TestCase):
    """Through setpriv as nobody, which needs root to start."""

    def setUp(self):
        if os.geteuid() != 0 or shutil.which("setpriv") is None:
            self.skipTest("needs root and setpriv to run as another user")
        if not readable_by_others(SCRIPT):
            self.skipTest("the script is not readable by other users here")

    def test_without_a_terminal_sudo_must_not_ask_for_a_password(self):
        machine = Machine()
        try:
            status, err, calls = machine.run("run", "OFF", installed=BUILD[1:], as_user=True)
            self.assertEqual(status, 0, err)
            self.assertEqual(calls, [
                # sudo keeps no environment: the frontend goes on its command line.
                "sudo -n env DEBIAN_FRONTEND=noninteractive apt-get update -qq",
                "apt-get noninteractive update -qq",
                "sudo -n env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "
                "--no-install-recommends build-essential",
                "apt-get noninteractive install -y -qq --no-install-recommends build-essential"])
        finally:
            machine.close()

    def test_without_sudo_it_says_what_root_must_run(self):
        machine = Machine(sudo=False)
        try:
            status, err, calls = machine.run("run", "OFF", installed=BUILD[:2], as_user=True)
            self.assertEqual((status, calls), (1, []))
            self.assertEqual(err, "install-packages: the Debian packages libncurses-dev "
                                  "libcctz-dev libnova-dev libmicrohttpd-dev are missing and "
                                  "this user is not root (no sudo); as root run: apt-get install "
                                  "libncurses-dev libcctz-dev libnova-dev libmicrohttpd-dev\n")
        finally:
            machine.close()


class TheReadme(unittest.TestCase):
    def test_lists_the_packages_that_the_script_installs(self):
        with open(os.path.join(SOURCE_DIR, "README.md")) as f:
            rows = dict(re.findall(r"^\| (.+?) \| `([^`|]+)` \|$", f.read(), re.M))
        listed = {words.split(" (")[0]: packages.split() for words, packages in rows.items()}
        self.assertEqual(listed, {"building and running": BUILD,
                                  "the pictures of `tidepred graph` and `tidepred-print --pdf`":
                                      PICTURES,
                                  "the tests": TESTING, "`make bench`": ["libbenchmark-dev", "wrk"],
                                  "`make package`": ["dpkg-dev", "file"]})


class NotDebian(unittest.TestCase):
    def test_without_dpkg_it_names_the_packages_and_lets_the_build_go_on(self):
        machine = Machine(debian=False)
        try:
            status, err, calls = machine.run("run", "OFF")
            self.assertEqual((status, calls), (0, []))
            self.assertEqual(err, "install-packages: no dpkg or apt-get here, so nothing is "
                                  "installed; the build needs (as Debian names them): "
                                  "build-essential cmake libncurses-dev libcctz-dev libnova-dev "
                                  "libmicrohttpd-dev\n")
        finally:
            machine.close()


if __name__ == "__main__":
    sys.argv[1:] = []  # the program path that every end-to-end test is given
    unittest.main(verbosity=2)
