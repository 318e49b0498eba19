"""Drives tidepred in script mode and reads back its screen snapshots."""

import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile

SNAPSHOT = re.compile(r"^--- screen (\d+), cursor (\d+),(\d+) ---$")
SOURCE_DIR = os.environ.get(
    "TIDE_SOURCE_DIR", os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
STATIONS_DIR = os.path.join(SOURCE_DIR, "stations")
# Whether the build under test draws pictures (cmake -DTIDE_GRAPHICS); the
# tests of tidepred graph and tidepred-print --pdf need it.
GRAPHICS_BUILT = os.environ.get("TIDE_GRAPHICS_BUILT", "1") == "1"
# What tidepred graph and tidepred-print --pdf say in a build without it.
GRAPHICS_NOT_BUILT = ("this build has no graphics: install the Debian package libcairo2-dev "
                      "and build again")


class Snapshot:
    def __init__(self, number, row, column, rows):
        self.number = number
        self.cursor = (row, column)
        self.rows = rows  # 25 strings, index 0 is row 1

    def row(self, n):
        return self.rows[n - 1]

    def at(self, row, column, text):
        """True when text stands on the screen at (row, column), 1-based."""
        line = self.rows[row - 1].ljust(80)
        return line[column - 1:column - 1 + len(text)] == text

    def __str__(self):
        return "\n".join(f"{i + 1:2}|{r}" for i, r in enumerate(self.rows))


def parse_snapshots(text):
    lines = text.split("\n")
    snapshots = []
    i = 0
    while i < len(lines):
        m = SNAPSHOT.match(lines[i])
        if m:
            rows = lines[i + 1:i + 26]
            rows += [""] * (25 - len(rows))
            snapshots.append(Snapshot(int(m.group(1)), int(m.group(2)), int(m.group(3)), rows))
            i += 26
        else:
            i += 1
    return snapshots


class Run:
    def __init__(self, status, stdout, stderr, snapshots, printed):
        self.status = status
        self.stdout = stdout
        self.stderr = stderr
        self.snapshots = snapshots
        self.printed = printed  # the printer file's bytes

    @property
    def last(self):
        return self.snapshots[-1]

    def find(self, predicate):
        """The first snapshot for which predicate(snapshot) holds."""
        for s in self.snapshots:
            if predicate(s):
                return s
        raise AssertionError("no snapshot matches")

    def containing(self, text):
        return self.find(lambda s: any(text in r for r in s.rows))


# An installed stations folder that does not exist: the dialog then reads only
# its current folder, as the tests expect unless they name another.
NO_INSTALLED_STATIONS = "/nonexistent/tidepred/stations"


def make_workdir(stations=True):
    """A fresh folder holding copies of the shipped stations (or nothing)."""
    work = tempfile.mkdtemp(prefix="tide-e2e-")
    if stations:
        for name in os.listdir(STATIONS_DIR):
            path = os.path.join(STATIONS_DIR, name)
            # not the constants/ folder, nor the catalogue, which the dialog never reads
            if os.path.isfile(path) and name != "catalogue.csv":
                shutil.copy(path, work)
    return work


def file_size_limit(limit):
    """For subprocess's preexec_fn: the child may not grow a file beyond `limit`
    bytes, and a write past it fails with EFBIG ("File too large") instead of
    ending the child with SIGXFSZ. A full disk without touching the disk."""
    def apply():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    return apply


def size_limited(program, folder, limit):
    """An executable in `folder` that runs `program` unable to grow a file
    beyond `limit` bytes: for runners that take a command, not a preexec_fn."""
    path = os.path.join(folder, f"size-limited-{limit}")
    with open(path, "w") as f:
        f.write("\n".join([
            f"#!{sys.executable}",
            "import os, resource, signal, sys",
            "signal.signal(signal.SIGXFSZ, signal.SIG_IGN)",
            f"resource.setrlimit(resource.RLIMIT_FSIZE, ({limit}, {limit}))",
            f"os.execv({program!r}, [{program!r}] + sys.argv[1:])"]) + "\n")
    os.chmod(path, 0o755)
    return path


def run(program, keys, cwd, env=None, timeout=60):
    """Runs the program with the given keys on standard input."""
    if isinstance(keys, str):
        keys = keys.encode("cp437")
    full_env = dict(os.environ)
    full_env["TIDE_DATE"] = "2026-12-22"
    full_env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    full_env.pop("TIDE_PRINTER", None)
    full_env["TIDE_STATIONS"] = NO_INSTALLED_STATIONS
    if env:
        full_env.update(env)
    proc = subprocess.run([program], input=keys, cwd=cwd, env=full_env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)
    out = proc.stdout.decode("utf-8", errors="replace")
    printer = os.path.join(cwd, full_env.get("TIDE_PRINTER") or "PRINTER.PRN")
    printed = b""
    if os.path.isfile(printer):
        with open(printer, "rb") as f:
            printed = f.read()
    return Run(proc.returncode, out, proc.stderr.decode("utf-8", errors="replace"),
               parse_snapshots(out), printed)


def lines(*answers):
    """Answers to line inputs, each ended by CR."""
    return "".join(a + "\r" for a in answers)


def run_command(program, *args, cwd=None):
    """A command of the command line, quiet, with the source tree's stations as
    the installed ones: (status, standard output, standard error) as text."""
    env = dict(os.environ, TIDE_STATIONS=STATIONS_DIR)
    done = subprocess.run([program, *args, "--quiet"], cwd=cwd or tempfile.gettempdir(), env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL, timeout=120)
    return done.returncode, done.stdout.decode(), done.stderr.decode()
