"""Runs tidepred in a real terminal: a tmux server of its own, one pane, keys
sent with send-keys and the screen read back with capture-pane. Every wait
polls the pane and gives up after a bounded time."""

import atexit
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TMUX = shutil.which("tmux")
DEFAULT_WAIT = 20.0  # seconds; generous for a loaded machine and a sanitizer build
POLL = 0.05
SGR = re.compile(r"\x1b\[([0-9;]*)m")


def colour_codes(text):
    """The select-graphic-rendition numbers of each colour sequence in text."""
    return [[int(n) for n in m.split(";") if n] for m in SGR.findall(text)]


def is_colour(codes):
    return any(30 <= n <= 49 or 90 <= n <= 107 for n in codes)


def bright_yellow_on_blue(text):
    """True when the sequences of text make bright yellow on blue: capture-pane
    -e writes 93 (colour 11) or bold with 33 where the terminal has 8 colours,
    and 44 for the blue background."""
    codes = [n for seq in colour_codes(text) for n in seq]
    yellow = 93 in codes or (1 in codes and 33 in codes) or "38;5;11" in text
    blue = 44 in codes or "48;5;4m" in text or "48;5;4;" in text
    return yellow and blue


def skip_without_tmux():
    """Ends the test run with a clear message (and success) where tmux is absent."""
    if TMUX is None:
        print("SKIPPED: tmux is not installed; the real-terminal tests need it")
        sys.exit(0)


def start_run(seconds):
    """The start of a real-terminal test module's run: it ends at once (with
    success) without tmux, is bounded in time, and takes the program's path
    off the command line, which it returns."""
    skip_without_tmux()
    bound_run_time(seconds)
    return sys.argv.pop(1)


def bound_run_time(seconds):
    """Kills a hanging test run rather than letting it wait for ever."""
    def expire(_signum, _frame):
        raise TimeoutError(f"test run exceeded {seconds} s")
    signal.signal(signal.SIGALRM, expire)
    signal.alarm(seconds)


class Terminal:
    """One tmux pane of the given size running a shell command line."""

    def __init__(self, command, cwd, width=80, height=25, env=None):
        self.folder = tempfile.mkdtemp(prefix="tide-tmux-")
        self.socket = os.path.join(self.folder, "socket")
        self.width = width
        self.height = height
        settings = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "TIDE_DATE": "2026-12-22",
                    "NO_COLOR": None, "TIDE_PRINTER": None, "ASAN_OPTIONS": "detect_leaks=0",
                    "TIDE_STATIONS": "/nonexistent/tidepred/stations"}
        settings.update(env or {})
        exports = " ".join(f"{k}={quote(v)}" for k, v in settings.items() if v is not None)
        unset = " ".join(f"-u {k}" for k, v in settings.items() if v is None)
        line = f"cd {quote(cwd)} && exec env {unset} {exports} {command}"
        # A placeholder first, so that remain-on-exit holds before the program starts.
        self.tmux("-f", "/dev/null", "new-session", "-d", "-s", "e2e", "-x", str(width),
                  "-y", str(height), "cat")
        self.tmux("set-option", "-g", "remain-on-exit", "on")
        self.tmux("set-option", "-g", "default-terminal", "tmux-256color")
        self.tmux("respawn-pane", "-k", "-t", "e2e", "sh", "-c", line)

    def tmux(self, *args):
        # Run from inside another tmux, the server of our own must not be
        # taken for a nested session.
        env = {k: v for k, v in os.environ.items() if k not in ("TMUX", "TMUX_PANE")}
        result = subprocess.run([TMUX, "-S", self.socket, *args], capture_output=True,
                                text=True, timeout=30, env=env)
        if result.returncode != 0:
            raise RuntimeError(f"tmux {' '.join(args)}: {result.stderr.strip()}")
        return result.stdout

    # A pane is a context: `with Terminal(...) as term:` closes it however
    # the test ends.
    def __enter__(self):
        return self

    def __exit__(self, *_exception):
        self.close()

    def close(self):
        try:
            self.tmux("kill-server")
        except (RuntimeError, subprocess.TimeoutExpired):
            pass
        shutil.rmtree(self.folder, ignore_errors=True)

    # --- reading the pane ---

    def rows(self):
        """The pane's rows as text, trailing blanks removed, index 0 is row 1."""
        text = self.tmux("capture-pane", "-p", "-t", "e2e")
        rows = [r.rstrip() for r in text.split("\n")][:self.height]
        return rows + [""] * (self.height - len(rows))

    def written_lines(self):
        """Everything written to the pane, scrolled-off lines included, lines
        that wrapped at the pane's width joined again."""
        text = self.tmux("capture-pane", "-p", "-J", "-S", "-", "-t", "e2e")
        return [r.rstrip() for r in text.split("\n")]

    def coloured_rows(self):
        """The pane's rows with their colour sequences (capture-pane -e), trailing
        blank cells kept, so that a change of colour anywhere shows."""
        text = self.tmux("capture-pane", "-p", "-e", "-N", "-t", "e2e")
        return text.split("\n")[:self.height]

    def info(self, field):
        return self.tmux("display-message", "-p", "-t", "e2e", "#{" + field + "}").strip()

    def cursor(self):
        """1-based (row, column) of the pane's cursor."""
        return int(self.info("cursor_y")) + 1, int(self.info("cursor_x")) + 1

    def screen_text(self):
        return "\n".join(f"{i + 1:2}|{r}" for i, r in enumerate(self.rows()))

    # --- acting on it ---

    def type(self, text):
        """Types text literally, each character one key."""
        if text:
            self.tmux("send-keys", "-t", "e2e", "-l", text)

    def press(self, *keys):
        """Presses named keys: Enter, BSpace, C-c, F1, Up ..."""
        self.tmux("send-keys", "-t", "e2e", *keys)

    def answer(self, text):
        self.type(text)
        self.press("Enter")

    def past_title_screens(self):
        """A key on each of the two title screens, on to the data file question."""
        self.wait_for("HIT ANY KEY TO CONTINUE.", row=25, column=28)
        self.type(" ")
        self.wait_for("NOTICE", row=2, column=35)
        self.type(" ")

    def answer_each(self, steps):
        """Each answer of (prompt, answer) steps, typed once its prompt shows."""
        for prompt, answer in steps:
            self.wait_for(prompt)
            self.answer(answer)

    def resize(self, width, height):
        self.tmux("resize-window", "-t", "e2e", "-x", str(width), "-y", str(height))
        self.width = width
        self.height = height

    def program_pid(self):
        return int(self.info("pane_pid"))

    # --- waiting on what it shows ---

    def wait_until(self, condition, what, timeout=DEFAULT_WAIT):
        """Polls until condition() holds; fails showing the pane otherwise."""
        deadline = time.monotonic() + timeout
        while True:
            if condition():
                return
            if time.monotonic() > deadline:
                raise AssertionError(f"waited {timeout} s for {what}; the pane shows:\n"
                                     + self.screen_text())
            time.sleep(POLL)

    def wait_for(self, text, row=None, column=None, timeout=DEFAULT_WAIT):
        """Waits until text stands anywhere, on a row, or at (row, column)."""
        def shown():
            return at(self.rows(), text, row, column)
        where = f" at row {row}" if row else ""
        where += f" column {column}" if column else ""
        self.wait_until(shown, repr(text) + where, timeout)

    def wait_for_cursor(self, row, column, timeout=DEFAULT_WAIT):
        self.wait_until(lambda: self.cursor() == (row, column),
                        f"the cursor at {row},{column}", timeout)

    def wait_for_end(self, timeout=DEFAULT_WAIT, grace=3.0):
        """Waits until the program has ended; returns (exit status or None,
        signal number or None). tmux 3.3 now and then loses the status of a
        pane whose terminal closed before it saw the process end: then both
        are None once the pane has been dead for the grace time."""
        self.wait_until(lambda: self.info("pane_dead") == "1", "the end of the program", timeout)
        deadline = time.monotonic() + grace
        while True:
            status = self.info("pane_dead_status")
            number = self.info("pane_dead_signal")
            if status or number or time.monotonic() > deadline:
                return (int(status) if status else None), (int(number) if number else None)
            time.sleep(POLL)


def at(rows, text, row=None, column=None):
    """True when text stands on the screen rows at the given place (1-based)."""
    if row is None:  # rows have no trailing blanks
        return any(text.rstrip() in r for r in rows)
    line = rows[row - 1] if row - 1 < len(rows) else ""
    if column is None:
        return text in line
    return line.ljust(column - 1 + len(text))[column - 1:column - 1 + len(text)] == text


def quote(value):
    return "'" + str(value).replace("'", "'\\''") + "'"


SOURCE_DIR = os.environ.get(
    "TIDE_SOURCE_DIR", os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))


def make_workdir():
    """A fresh folder holding copies of the shipped stations."""
    work = tempfile.mkdtemp(prefix="tide-e2e-")
    atexit.register(shutil.rmtree, work, True)
    stations = os.path.join(SOURCE_DIR, "stations")
    for name in os.listdir(stations):
        # not the constants/ folder, nor the catalogue, which the dialog never reads
        if os.path.isfile(os.path.join(stations, name)) and name != "catalogue.csv":
            shutil.copy(os.path.join(stations, name), work)
    return work
