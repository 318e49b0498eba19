"""Generated sessions in script mode: random station names (real, broken and
missing), random dates and answers, very long lines, control bytes, input
that stops early and now and then a failing printer. Every session must end with status 0, with status 1 and the
"ERROR #" line on its last screen, or with status 3 (input ended), within its
time limit and without a sanitizer report.

The session answers each screen as it comes: the program writes a snapshot
before every line input and key wait, and the answer is chosen from the
prompt at the cursor. Products run only for dates whose length the session
knows, so that every table and plot is short; a plot interval of 0 or below
(or an empty one) is refused at its prompt like any answer that is not a
number.

TIDE_RANDOM_SESSIONS sets the count (default 400), TIDE_RANDOM_SEED the seed.
"""

import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import threading
import unittest

import tidescript as ts

PROGRAM = None
COUNT = int(os.environ.get("TIDE_RANDOM_SESSIONS", "400"))
SEED = int(os.environ.get("TIDE_RANDOM_SEED", "20261222"))
SESSION_SECONDS = 60
WORKERS = max(1, min(4, os.cpu_count() or 1))
ASAN_EXIT = 86
UBSAN_EXIT = 87

REAL_STATIONS = ["BOSTON.TXT", "CHASHARB.TXT", "PENSACOL.TXT", "SEATTLE.TXT"]


def station_text(z0="1.5", kind="0", amplitude="0.5", pairs=37, name="MADE UP STATION"):
    lines = ["10,200", f"{z0},{kind}"]
    lines += [f"{amplitude},{10 * i % 360}" for i in range(pairs)]
    if name is not None:
        lines.append(name)
    return "\r\n".join(lines) + "\r\n"


# Files that are refused, fatal or merely extreme, next to the real ones.
BROKEN_STATIONS = {
    "SHORT.TXT": "1,2\r\n3,4\r\n",
    "NOTFIN.TXT": station_text(z0="1E999"),
    "NANEPOCH.TXT": station_text(amplitude="0.5,1D999"),
    "LETTERS.TXT": station_text(amplitude="ABC"),
    "KINDNEG.TXT": station_text(kind="-1"),
    "NONAME.TXT": station_text(name=None),
    "HUGE.TXT": station_text(z0="1E308", amplitude="1E308"),
    "TINY.TXT": station_text(z0="0", amplitude="5E-322"),
    "CURRENT.TXT": station_text(z0="0.2", kind="1"),
    "SQRT.TXT": station_text(z0="0", kind="2", amplitude="0.9"),
    "LFONLY.TXT": station_text().replace("\r\n", "\n"),
}

SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                   "runtime error:")


def make_workdir():
    work = ts.make_workdir()
    for name, text in BROKEN_STATIONS.items():
        with open(os.path.join(work, name), "w", newline="") as f:
            f.write(text)
    return work


def noise(rng, longest=300):
    """Any bytes but line ends: letters, commas, quotes, control bytes, high bytes."""
    alphabet = [chr(c) for c in range(1, 256) if c not in (10, 13)]
    return "".join(rng.choice(alphabet) for _ in range(rng.randint(0, longest)))


class Session:
    """One generated session: the answers it gives and what it was shown."""

    def __init__(self, number, seed):
        self.number = number
        self.rng = random.Random(seed)
        self.keys = []          # what was typed, for the failure message
        self.cases = 0
        self.hours = None       # the case length in hours, when the dates were made to be known
        self.entries = 0
        self.interval_prompts = 0
        self.prompts = set()    # the prompts answered, for the summary
        self.answers_before_end = self.rng.choice([None] * 9 + [self.rng.randint(0, 30)])

    # Answers -----------------------------------------------------------------

    def line_end(self):
        end = self.rng.choice(["\r"] * 6 + ["\n", "\r\n"])
        # An LF right after a CR belongs to that CR's line end.
        if end == "\n" and self.keys and self.keys[-1].endswith("\r"):
            end = "\r"
        return end

    def junk_line(self):
        rng = self.rng
        return rng.choice([
            "", " ", "\t", "Y", "n", "yes", "NO", '"Y"', '"a,b"', "1,2", '"x"y', noise(rng, 40),
            noise(rng, 300), "\x08\x08\x7f", "\x1b[A", "Q", "q",
        ])

    def yes_no(self):
        return self.rng.choice(["Y", "y", "YES", "N", "n", "", "no", " Y", '"Y"', "Y,N",
                                noise(self.rng, 20)])

    def station_name(self):
        rng = self.rng
        pick = rng.random()
        if pick < 0.45:
            return rng.choice(REAL_STATIONS)
        if pick < 0.75:
            return rng.choice(list(BROKEN_STATIONS))
        return rng.choice(["boston.txt", "NOSUCH.TXT", "", " ", ".", "..", "/", "/dev/null",
                           "STALIST.T&C", '"BOSTON.TXT"', "BOSTON.TXT,X", "A" * 300,
                           "\x01\x02BOSTON.TXT", noise(rng, 80)])

    def start_date(self):
        rng = self.rng
        if rng.random() < 0.7:
            year = rng.randint(1700, 2300)
            month = rng.randint(1, 12)
            day = rng.randint(1, 28)
            self.start = (year, month, day)
            self.hours = None
            return f"{year:04d}/{month:02d}/{day:02d}"
        self.start = None
        self.hours = None
        return rng.choice(["", "2024-6-1", "20240601", "9E99/99/99", "-999/-9/-9", "2024/13/40",
                           "0000/00/00", "32767/12/31", noise(rng, 30), noise(rng, 300)])

    def end_date(self):
        rng = self.rng
        if self.start is not None and rng.random() < 0.85:
            # A known length: a few days on, sometimes none or backwards.
            days = rng.choice([0, 0, 1, 2, 3, 5, 9, 40, -1, -30])
            ordinal = self._ordinal(*self.start) + days
            year, month, day = self._from_ordinal(ordinal)
            if 1 <= year <= 9999:
                self.hours = (days + 1) * 24
                return f"{year:04d}/{month:02d}/{day:02d}"
        self.hours = None
        return rng.choice(["", "2024/06/03", "9999/12/31", "0001/01/01", noise(rng, 40)])

    @staticmethod
    def _ordinal(year, month, day):
        import datetime
        return datetime.date(year, month, day).toordinal()

    @staticmethod
    def _from_ordinal(ordinal):
        import datetime
        if not 1 <= ordinal <= datetime.date.max.toordinal():
            return (0, 1, 1)
        d = datetime.date.fromordinal(ordinal)
        return (d.year, d.month, d.day)

    def product(self):
        # Only a case of known, short length runs its tables and plot.
        if self.hours is None:
            return self.rng.choice(["N", "", "no", noise(self.rng, 10).replace("y", "").replace("Y", "")])
        return self.yes_no()

    def plot_interval(self):
        """One answer per prompt: a refused answer brings the prompt back, and
        the answer to it must wait for its own snapshot."""
        rng = self.rng
        self.interval_prompts += 1
        if self.interval_prompts <= 3 and rng.random() < 0.4:
            return rng.choice(["1,2", "abc", "1E999", "12HRS", "-,", '"12"', "1 2",
                               "", "0", "-1", "-0.5", "0E5"])
        hours = self.hours if self.hours and self.hours > 0 else 24
        # At most a few hundred rows, never 0 or below.
        smallest = max(0.25, hours / 600)
        value = max(rng.choice([smallest, 0.5, 1, 1.5, 3, 12, 24, 48, 1000]), smallest)
        return rng.choice([f"{value}", f" {value} ", f"{value:.6E}", f"+{value}"])

    def given_time(self):
        rng = self.rng
        self.entries += 1
        if self.entries > rng.randint(1, 8):
            return rng.choice(["Q", "q", "quit", "QQ"])
        if self.start is not None and rng.random() < 0.6:
            year, month, day = self.start
            return (f"{year:04d}/{month:02d}/{day + rng.randint(0, 2):02d}/"
                    f"{rng.randint(0, 30):02d}:{rng.uniform(-5, 90):.2f}")
        return rng.choice(["", "2024/06/01/12:1E999", "2024/06/01/01:" + "9" * 60, noise(rng, 40),
                           noise(rng, 255), "1,2", '"2024/06/01/12:00"'])

    def answer(self, prompt, screen_text):
        """The keys for the screen now shown."""
        rng = self.rng
        p = prompt.rstrip()
        if p.endswith("DATA FILE NAME ="):
            self.entries = 0
            return self.station_name()
        if p.endswith("STARTING DATE (YYYY/MM/DD) ="):
            return self.start_date()
        if p.endswith("ENDING   DATE (YYYY/MM/DD) ="):
            return self.end_date()
        if p.endswith("TIME INTERVAL IN HOURS (HH.HH) ="):
            return self.plot_interval()
        if p.endswith("DATE/TIME ="):
            return self.given_time()
        if p.endswith("DO ANOTHER CASE (Y/N) ?"):
            self.cases += 1
            return "Y" if self.cases < 3 and rng.random() < 0.3 else rng.choice(["N", "", "no"])
        if p.startswith(("COMPUTE", "PLOT")) and p.endswith("(Y/N) ?"):
            self.interval_prompts = 0
            return self.product()
        if p.endswith("(Y/N) ?"):
            return self.yes_no()
        if "HIT ANY KEY" in screen_text:
            return None  # a key wait
        return ""


def read_snapshot(stream):
    """The next snapshot from the program's output, or None at its end."""
    while True:
        line = stream.readline()
        if not line:
            return None
        m = ts.SNAPSHOT.match(line.decode("utf-8", errors="replace").rstrip("\n"))
        if m:
            rows = []
            for _ in range(25):
                rows.append(stream.readline().decode("utf-8", errors="replace").rstrip("\n"))
            return ts.Snapshot(int(m.group(1)), int(m.group(2)), int(m.group(3)), rows)


def run_session(program, work, number):
    session = Session(number, SEED * 1000003 + number)
    env = dict(os.environ)
    env.pop("TIDE_PRINTER", None)
    # Now and then a printer that fails, or a command that takes the output.
    # FULL.PRN stands for a full disk: the program may not grow any file.
    printer = session.rng.choice([None] * 16 + ["FULL.PRN", "/no/such/folder/P.PRN", "|true",
                                                "|cat >/dev/null"])
    if printer:
        env["TIDE_PRINTER"] = printer
    env["TIDE_DATE"] = "2026-12-22"
    env["TIDE_STATIONS"] = ts.NO_INSTALLED_STATIONS
    env["ASAN_OPTIONS"] = f"detect_leaks=1:exitcode={ASAN_EXIT}"
    env["UBSAN_OPTIONS"] = f"print_stacktrace=1:halt_on_error=1:exitcode={UBSAN_EXIT}"
    folder = os.path.join(work, f"s{number}")
    os.mkdir(folder)
    for name in os.listdir(work):
        path = os.path.join(work, name)
        if os.path.isfile(path):
            shutil.copy(path, folder)
    if printer == "FULL.PRN":
        # A wrapper, not preexec_fn: sessions run on several threads.
        program = ts.size_limited(program, folder, 0)
    proc = subprocess.Popen([program], cwd=folder, env=env, stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    timed_out = threading.Event()

    def stop():
        timed_out.set()
        proc.kill()

    timer = threading.Timer(SESSION_SECONDS, stop)
    timer.start()
    stderr_chunks = []
    reader = threading.Thread(target=lambda: stderr_chunks.append(proc.stderr.read()))
    reader.start()
    last = None
    answers = 0
    try:
        while True:
            snapshot = read_snapshot(proc.stdout)
            if snapshot is None:
                break
            last = snapshot
            if session.answers_before_end is not None and answers >= session.answers_before_end:
                proc.stdin.close()  # input ends here: the program must end with status 3
                continue
            row, column = snapshot.cursor
            prompt = snapshot.row(row).ljust(80)[:column - 1]
            session.prompts.add(prompt.strip()[-40:])
            # One line per snapshot: a refused line brings a snapshot of its own.
            line = session.answer(prompt, "\n".join(snapshot.rows))
            if line is None:
                keys = session.rng.choice([" ", "\r", "x", "Q", "\x1b", "\x00", "\xff"])
            else:
                keys = line + session.line_end()
            session.keys.append(keys)
            answers += 1
            try:
                proc.stdin.write(keys.encode("latin-1"))
                proc.stdin.flush()
            except (BrokenPipeError, ValueError):
                pass
        proc.wait()
    finally:
        timer.cancel()
        reader.join()
        for stream in (proc.stdin, proc.stdout, proc.stderr):
            try:
                stream.close()
            except (BrokenPipeError, OSError):
                pass
    shutil.rmtree(folder, ignore_errors=True)
    return {
        "number": number,
        "status": proc.returncode,
        "timed_out": timed_out.is_set(),
        "stderr": b"".join(stderr_chunks).decode("utf-8", errors="replace"),
        "last": last,
        "keys": session.keys,
        "prompts": session.prompts,
    }


def problem_of(outcome):
    """What is wrong with a session's end, or None."""
    if outcome["timed_out"]:
        return f"no end within {SESSION_SECONDS} s"
    stderr = outcome["stderr"]
    if any(mark in stderr for mark in SANITIZER_MARKS):
        return "sanitizer report:\n" + stderr[-3000:]
    status = outcome["status"]
    if status not in (0, 1, 3):
        return f"exit status {status}\n{stderr[-2000:]}"
    if status == 1:
        last = outcome["last"]
        if last is None or not any("ERROR #" in r for r in last.rows):
            return "status 1 without the ERROR # line on the last screen:\n" + str(last)
    return None


class RandomSessions(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = make_workdir()
        with concurrent.futures.ThreadPoolExecutor(max_workers=WORKERS) as pool:
            cls.outcomes = list(pool.map(lambda n: run_session(PROGRAM, cls.work, n), range(COUNT)))
        shutil.rmtree(cls.work, ignore_errors=True)

    def test_every_session_ends_cleanly(self):
        problems = []
        for outcome in self.outcomes:
            problem = problem_of(outcome)
            if problem:
                problems.append(f"session {outcome['number']} (seed {SEED}): {problem}\n"
                                f"keys: {outcome['keys']!r}"[:6000])
        self.assertEqual(problems, [], "\n\n".join(problems[:5]))

    def test_sessions_reach_every_kind_of_end(self):
        # The generator must keep exercising all three ends, or it tests less than it claims.
        statuses = {o["status"] for o in self.outcomes}
        if COUNT >= 100:
            self.assertTrue({0, 1, 3} <= statuses, statuses)
        counts = {s: sum(1 for o in self.outcomes if o["status"] == s) for s in sorted(statuses)}
        print(f"\n{COUNT} sessions (seed {SEED}), exit statuses: {counts}", file=sys.stderr)
        errors = {}
        for o in self.outcomes:
            if o["status"] == 1 and o["last"] is not None:
                for r in o["last"].rows:
                    if "ERROR #" in r:
                        errors[" ".join(r.split())] = errors.get(" ".join(r.split()), 0) + 1
        print(f"fatal messages: {errors}", file=sys.stderr)

    def test_sessions_reach_the_products(self):
        def reached(text):
            return sum(1 for o in self.outcomes if any(text in p for p in o["prompts"]))
        reach = {name: reached(text) for name, text in [
            ("plot interval", "TIME INTERVAL IN HOURS"), ("given times", "DATE/TIME ="),
            ("printer question", "PRINT"), ("another case", "DO ANOTHER CASE")]}
        print(f"sessions reaching: {reach}", file=sys.stderr)
        if COUNT >= 100:
            self.assertTrue(all(n > 0 for n in reach.values()), reach)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
