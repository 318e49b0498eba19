"""The command line as a shell user meets it: --help lists the dialog and the
commands, every wrong argument is one line on standard error with status 2, a
station file the dialog refuses is status 1 with its message in plain words, a
closed pipe ends quietly, a failed write is status 1."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None


def run(args, cwd, stdout=subprocess.PIPE, preexec_fn=None):
    done = subprocess.run([PROGRAM] + args, cwd=cwd, stdout=stdout, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL, preexec_fn=preexec_fn, timeout=120)
    out = done.stdout.decode("utf-8") if done.stdout is not None else ""
    return done.returncode, out, done.stderr.decode("utf-8")


class Help(unittest.TestCase):
    def test_help_lists_the_dialog_and_the_commands(self):
        status, out, err = run(["--help"], ts.STATIONS_DIR)
        self.assertEqual((status, err), (0, ""))
        for text in ("the question-and-answer dialog", "TIDE_PRINTER", "  events STATION [FROM [TO]]",
                     "  hourly STATION [FROM [TO]]", "  at STATION DATETIME..."):
            self.assertIn(text, out)

    def test_each_command_has_its_help(self):
        for command, text in (("events", "--utc-offset HOURS"), ("hourly", "--step DURATION"),
                              ("at", "DATETIME")):
            status, out, err = run([command, "--help"], ts.STATIONS_DIR)
            self.assertEqual((status, err), (0, ""))
            self.assertTrue(out.startswith(f"Usage: tidepred {command} "), out)
            self.assertIn(text, out)

    def test_the_manual_page_knows_every_command_and_option(self):
        with open(os.path.join(ts.SOURCE_DIR, "man", "tidepred.1"), encoding="utf-8") as f:
            manual = f.read().replace("\\-", "-")
        _, usage, _ = run(["--help"], ts.STATIONS_DIR)
        block = usage.split("Commands")[1].split("\n\n")[0]
        commands = re.findall(r"^  (\w+) ", block, re.M)
        self.assertGreaterEqual(len(commands), 3)
        for command in commands:
            self.assertIn(f"\n.B tidepred {command}\n", manual, command)
            self.assertIn(f'\n.BI "{command} "', manual)
            _, help_text, _ = run([command, "--help"], ts.STATIONS_DIR)
            for option in set(re.findall(r"--[a-z][a-z-]*", help_text)):
                self.assertRegex(manual, rf"\n\.B[IR]? {option}\b", (command, option))

    def test_every_help_line_fits_80_columns(self):
        _, usage, _ = run(["--help"], ts.STATIONS_DIR)
        block = usage.split("Commands")[1].split("\n\n")[0]
        texts = [usage] + [run([c, "--help"], ts.STATIONS_DIR)[1]
                           for c in re.findall(r"^  (\w+) ", block, re.M)]
        for text in texts:
            for line in text.splitlines():
                self.assertLessEqual(len(line), 80, line)

    def test_version(self):
        status, out, _ = run(["--version"], ts.STATIONS_DIR)
        self.assertEqual(status, 0)
        self.assertRegex(out, r"^tidepred \d+\.\d+\n$")


class UsageErrors(unittest.TestCase):
    CASES = [
        (["--bogus"], "tidepred: unknown option '--bogus'; see 'tidepred --help'"),
        (["-x"], "tidepred: unknown option '-x'; see 'tidepred --help'"),
        (["forecast"], "tidepred: unknown command 'forecast'; see 'tidepred --help'"),
        (["events"], "tidepred events: missing STATION; see 'tidepred events --help'"),
        (["events", "BOSTON.TXT", "next"],
         "tidepred events: FROM 'next' is not a date: expected YYYY-MM-DD, today, tomorrow or "
         "yesterday or +Nd, +Nw, +Nm"),
        (["events", "BOSTON.TXT", "today", "+0d"],
         "tidepred events: TO '+0d' is not a span: expected +Nd, +Nw or +Nm (N from 1 to 1200)"),
        (["events", "BOSTON.TXT", "today", "someday"],
         "tidepred events: TO 'someday' is not a date: expected YYYY-MM-DD, today, tomorrow or "
         "yesterday or +Nd, +Nw, +Nm"),
        (["at", "BOSTON.TXT", "2026-07-01/06:30"],
         "tidepred at: DATETIME '2026-07-01/06:30' is not a date and time: expected YYYY-MM-DD "
         "HH:MM[:SS], YYYY-MM-DDTHH:MM[:SS] or YYYY/MM/DD/HH:MM[:SS]"),
        (["at", "BOSTON.TXT"], "tidepred at: missing DATETIME; see 'tidepred at --help'"),
        (["events", "BOSTON.TXT", "2026-07-01", "2026-07-02", "x"],
         "tidepred events: unexpected argument 'x'; see 'tidepred events --help'"),
        (["events", "--bogus", "BOSTON.TXT", "2026-07-01"],
         "tidepred events: unknown option '--bogus'; see 'tidepred events --help'"),
        (["hourly", "BOSTON.TXT", "2026-07-01", "-x"],
         "tidepred hourly: unknown option '-x'; see 'tidepred hourly --help'"),
        (["at", "BOSTON.TXT", "2026-07-01T00:00", "--bogus=1"],
         "tidepred at: unknown option '--bogus=1'; see 'tidepred at --help'"),
        (["graph", "BOSTON.TXT", "2026-12-01"],
         "tidepred graph: missing -o FILE; see 'tidepred graph --help'"),
        (["stations", "--bogus"],
         "tidepred stations: unknown option '--bogus'; see 'tidepred stations --help'"),
        (["hourly", "BOSTON.TXT", "2026-07-01", "--step"],
         "tidepred hourly: option '--step' needs a value; see 'tidepred hourly --help'"),
        (["events", "BOSTON.TXT", "2026-07-01", "--utc=1"],
         "tidepred events: option '--utc' takes no value; see 'tidepred events --help'"),
        (["events", "BOSTON.TXT", "2026-07-01", "--units", "feet", "--units", "feet"],
         "tidepred events: option '--units' given twice; see 'tidepred events --help'"),
        (["events", "BOSTON.TXT", "2026-02-29"],
         "tidepred events: FROM '2026-02-29' is not a day of its month"),
        (["events", "BOSTON.TXT", "2026-07-02", "2026-07-01"], "tidepred events: TO is before FROM"),
        (["hourly", "BOSTON.TXT", "2000-01-01", "2100-01-01"],
         "tidepred hourly: FROM to TO spans more than 100 years"),
        (["events", "BOSTON.TXT", "26-07-01"],
         "tidepred events: FROM '26-07-01' is not a date: expected YYYY-MM-DD"),
        (["events", "BOSTON.TXT", "2026-07-01", "--format", "xml"],
         "tidepred events: --format 'xml' is not text, csv, json, ics or html"),
        (["events", "BOSTON.TXT", "2026-07-01", "--units", "fathoms"],
         "tidepred events: --units 'fathoms' is not ft, feet, m, metres or meters"),
        (["events", "BOSTON.TXT", "2026-07-01", "--standard-time", "--utc"],
         "tidepred events: --standard-time and --utc exclude each other; see 'tidepred events "
         "--help'"),
        (["events", "CHASHARB.TXT", "2026-07-01", "--units", "metres"],
         "tidepred events: --units is for heights: the station gives currents in knots"),
        (["events", "BOSTON.TXT", "2026-07-01", "--utc", "--zone", "UTC"],
         "tidepred events: --utc and --zone exclude each other; see 'tidepred events --help'"),
        (["events", "BOSTON.TXT", "2026-07-01", "--zone", "Mars/Olympus", "--utc-offset", "-5"],
         "tidepred events: --zone 'Mars/Olympus' is not a time zone of /usr/share/zoneinfo"),
        (["events", "BOSTON.TXT", "2026-07-01", "--zone", "../../etc/passwd", "--utc-offset", "-5"],
         "tidepred events: --zone '../../etc/passwd' is not a time zone name: give one such as "
         "America/New_York"),
        (["events", "BOSTON.TXT", "2026-07-01", "--utc-offset", "-5h"],
         "tidepred events: --utc-offset '-5h' is not a number"),
        (["events", "BOSTON.TXT", "2026-07-01", "--utc-offset", "-5.01"],
         "tidepred events: --utc-offset '-5.01' is not an offset of standard time: hours from -12 "
         "to +14 in whole minutes"),
        (["hourly", "BOSTON.TXT", "2026-07-01", "--step", "0"],
         "tidepred hourly: --step '0' is not from one minute to 24 hours"),
        (["hourly", "BOSTON.TXT", "2026-07-01", "--step", "0.0167"],
         "tidepred hourly: --step '0.0167' is not a whole number of seconds: give it as e.g. 1m "
         "or 90s"),
        (["hourly", "BOSTON.TXT", "2026-07-01", "--step", "30x"],
         "tidepred hourly: --step '30x' is not a duration: expected e.g. 10m, 30min, 1h, 1h30m, "
         "90s or 0:10"),
        (["hourly", "BOSTON.TXT", "2026-07-01", "--step", "0:60"],
         "tidepred hourly: --step '0:60' is not a duration: expected H:MM or H:MM:SS"),
        (["hourly", "BOSTON.TXT", "2026-07-01", "--step", "25h"],
         "tidepred hourly: --step '25h' is not from one minute to 24 hours"),
        (["hourly", "BOSTON.TXT", "2026-07-01", "--step", "nan"],
         "tidepred hourly: --step 'nan' is not a number"),
        (["events", "BOSTON.TXT", "2026-07-01", "--step", "2"],
         "tidepred events: unknown option '--step'; see 'tidepred events --help'"),
        (["at", "BOSTON.TXT", "2026-07-01T25:00"],
         "tidepred at: DATETIME '2026-07-01T25:00' is not a time of day"),
        (["at", "BOSTON.TXT", "2026-03-08T02:30", "--zone", "America/New_York", "--utc-offset", "-5"],
         "tidepred at: DATETIME '2026-03-08T02:30' does not exist in America/New_York: the clocks "
         "skip it"),
        (["at", "BOSTON.TXT", "1950-01-01T00:00", "2050-01-01T00:00"],
         "tidepred at: the first DATETIME to the last spans more than 100 years"),
        (["events", "NOWHERE.TXT", "2026-07-01"],
         "tidepred events: STATION 'NOWHERE.TXT' is no station file, catalogue id or name of a "
         "catalogue station"),
    ]

    def test_every_wrong_argument_is_one_line_and_status_2(self):
        for args, message in self.CASES:
            if args[0] == "graph" and not ts.GRAPHICS_BUILT:
                continue  # tidepred-graph reads graph's arguments; a build without it refuses all
            with self.subTest(args=args):
                status, out, err = run(args, ts.STATIONS_DIR)
                self.assertEqual(status, 2, err)
                self.assertEqual(out, "")
                self.assertEqual(err, message + "\n")

    # A file that tidepred-station add did not write knows neither its zone nor
    # its offset; the shipped ones, which add wrote, know both.
    OWN_FILE_CASES = [
        (["events", "OWN.TXT", "2026-07-01", "--utc"],
         "tidepred events: --utc needs the station's standard-time offset from UTC: add "
         "--utc-offset HOURS (e.g. -5 for US Eastern)"),
        (["events", "OWN.TXT", "2026-07-01", "--zone", "auto"],
         "tidepred events: --zone auto needs a catalogue station, which knows its zone; give "
         "--zone NAME"),
    ]

    def test_a_file_of_ones_own_needs_its_offset_and_zone_given(self):
        work = ts.make_workdir(stations=False)
        with open(os.path.join(ts.STATIONS_DIR, "BOSTON.TXT"), "rb") as f:
            own = f.read().replace(b"BOSTON MA (8443970)", b"MY BOSTON")
        with open(os.path.join(work, "OWN.TXT"), "wb") as f:
            f.write(own)
        for args, message in self.OWN_FILE_CASES:
            with self.subTest(args=args):
                status, out, err = run(args, work)
                self.assertEqual((status, out, err), (2, "", message + "\n"))
        for args in (["--utc"], ["--zone", "auto"]):
            with self.subTest(args=args):
                status, known, err = run(["events", "BOSTON.TXT", "2026-07-01", *args,
                                          "--format", "csv"], ts.STATIONS_DIR)
                self.assertEqual(status, 0, err)
                _, given, _ = run(["events", "BOSTON.TXT", "2026-07-01", *args, "--format", "csv",
                                   "--utc-offset", "-5"], ts.STATIONS_DIR)
                self.assertEqual(known, given)


class WorkFailures(unittest.TestCase):
    def test_a_refused_station_file_is_status_1_with_the_dialogs_message(self):
        work = ts.make_workdir(stations=False)
        with open(os.path.join(work, "ONE.TXT"), "wb") as f:
            f.write(b"abc\n")
        with open(os.path.join(ts.STATIONS_DIR, "BOSTON.TXT"), "rb") as f:
            good = f.read()
        with open(os.path.join(work, "SHORT.TXT"), "wb") as f:
            f.write(b"".join(good.splitlines(keepends=True)[:20]))
        with open(os.path.join(work, "BAD.TXT"), "wb") as f:
            f.write(good.replace(b"\r\n", b"\r\nX", 6).replace(b"X", b"", 5))
        said = "tidepred events: cannot read the station file "
        for name, message in (
                ("ONE.TXT", "ONE.TXT: not enough data in the file"),
                ("SHORT.TXT", "SHORT.TXT: it ends before all of its items are read (see "
                              "tidepred-station check)"),
                ("BAD.TXT", "BAD.TXT: bad number in line 7 of the file"),
                ("/dev/null", "/dev/null: it is not a regular file"),
                (work, f"{work}: it is a folder")):
            with self.subTest(name=name):
                status, out, err = run(["events", name, "2026-07-01"], work)
                self.assertEqual((status, out), (1, ""), err)
                self.assertEqual(err, said + message + "\n")

    def test_a_failed_write_is_status_1(self):
        # Standard output is a file on a disk with no room: no file may grow.
        folder = tempfile.mkdtemp(prefix="tide-full-")
        self.addCleanup(shutil.rmtree, folder, True)
        with open(os.path.join(folder, "FULL.OUT"), "wb") as full:
            status, _, err = run(["hourly", "BOSTON.TXT", "2026-07-01"], ts.STATIONS_DIR,
                                 stdout=full, preexec_fn=ts.file_size_limit(0))
        self.assertEqual(status, 1)
        self.assertEqual(err, "tidepred hourly: cannot write the output: File too large\n")
        self.assertEqual(os.path.getsize(os.path.join(folder, "FULL.OUT")), 0)

    def test_a_closed_pipe_ends_quietly(self):
        proc = subprocess.Popen([PROGRAM, "hourly", "BOSTON.TXT", "2026-01-01", "2026-12-31",
                                 "--format", "csv"], cwd=ts.STATIONS_DIR,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        first = proc.stdout.readline()
        proc.stdout.close()
        err = proc.stderr.read()
        proc.stderr.close()
        status = proc.wait(timeout=120)
        self.assertEqual(first, b"time,value,datum\r\n")
        self.assertEqual((status, err), (0, b""))


class Outputs(unittest.TestCase):
    def test_text_is_a_table_with_the_kind_of_each_event(self):
        status, out, _ = run(["events", "CHASHARB.TXT", "2026-07-01"], ts.STATIONS_DIR)
        self.assertEqual(status, 0)
        lines = out.split("\n")
        self.assertEqual(lines[0], "CHARLESTON HARBOR OFF FORT SUMTER SC CURRENT (ACT6651)")
        self.assertEqual(lines[1], "Maximum floods and ebbs and slack water in knots, times in "
                                   "local standard time")
        self.assertEqual(lines[3].split(), ["time", "current", "event"])
        words = {" ".join(l.split()[3:]) for l in lines[4:] if l}
        self.assertEqual(words, {"max flood", "max ebb", "slack (flood to ebb)",
                                 "slack (ebb to flood)"})

    def test_json_holds_the_station_and_the_rows(self):
        import json
        status, out, _ = run(["hourly", "BOSTON.TXT", "2026-07-01", "--format", "json",
                              "--units", "metres", "--step", "0.5"], ts.STATIONS_DIR)
        self.assertEqual(status, 0)
        doc = json.loads(out)
        self.assertEqual(doc["station"], "BOSTON MA (8443970)")
        self.assertEqual((doc["kind"], doc["units"], doc["timeZone"]),
                         ("tide", "metres", "local standard time"))
        self.assertEqual(len(doc["values"]), 48)
        self.assertEqual(doc["values"][1]["time"], "2026-07-01T00:30:00")
        _, feet, _ = run(["hourly", "BOSTON.TXT", "2026-07-01", "--format", "json"],
                         ts.STATIONS_DIR)
        first = json.loads(feet)["values"][0]["value"]
        self.assertAlmostEqual(doc["values"][0]["value"], first * 0.3048, delta=0.0006)

    def test_a_blank_may_stand_for_the_t(self):
        _, a, _ = run(["at", "BOSTON.TXT", "2026-07-01 06:30", "--format", "csv"], ts.STATIONS_DIR)
        _, b, _ = run(["at", "BOSTON.TXT", "2026/07/01T06:30:00", "--format", "csv"],
                      ts.STATIONS_DIR)
        self.assertEqual(a, b)
        self.assertIn("2026-07-01T06:30:00,", a)


class DayWords(unittest.TestCase):
    def dates(self, args):
        status, out, err = run(["hourly", "BOSTON.TXT", *args, "--format", "csv", "--step", "6h"],
                               ts.STATIONS_DIR)
        self.assertEqual(status, 0, err)
        return sorted({line[:10] for line in out.splitlines()[1:]})

    def test_from_is_today_by_default_and_to_may_be_a_span(self):
        import datetime
        today = self.dates([])
        self.assertEqual(len(today), 1)
        self.assertEqual(self.dates(["today"]), today)
        day = datetime.date.fromisoformat(today[0])
        # The station file's day is this machine's; a run across midnight may differ by one.
        self.assertLessEqual(abs((day - datetime.date.today()).days), 1)
        after = [(day + datetime.timedelta(days=n)).isoformat() for n in range(-1, 8)]
        self.assertEqual(self.dates(["tomorrow"]), [after[2]])
        self.assertEqual(self.dates(["yesterday", "tomorrow"]), after[0:3])
        self.assertEqual(self.dates(["today", "+7d"]), after[1:8])
        self.assertEqual(self.dates(["2026-07-01", "+1w"]),
                         [f"2026-07-{d:02}" for d in range(1, 8)])
        self.assertEqual(len(self.dates(["2026-02-01", "+1m"])), 28)

    def test_a_step_is_exact_in_seconds(self):
        for step in ("1m", "0:01", "60s"):
            with self.subTest(step=step):
                status, out, err = run(["hourly", "BOSTON.TXT", "2026-07-01", "--step", step],
                                       ts.STATIONS_DIR)
                self.assertEqual(status, 0, err)
                rows = out.splitlines()[4:]
                self.assertEqual(len(rows), 1440)
                self.assertEqual(rows[-1].split()[:2], ["2026-07-01", "23:59"])
        _, out, _ = run(["hourly", "BOSTON.TXT", "2026-07-01", "--step", "90s", "--format", "csv"],
                        ts.STATIONS_DIR)
        self.assertEqual(out.splitlines()[2][:19], "2026-07-01T00:01:30")
        _, out, _ = run(["hourly", "BOSTON.TXT", "2026-07-01", "--step", "90s"], ts.STATIONS_DIR)
        self.assertEqual(out.splitlines()[5].split()[1], "00:01:30")

    def test_at_takes_now_and_shows_the_seconds_it_was_given(self):
        status, out, err = run(["at", "BOSTON.TXT", "2026-07-01 10:00:30", "2026/07/01/10:01"],
                               ts.STATIONS_DIR)
        self.assertEqual(status, 0, err)
        rows = out.splitlines()[4:]
        self.assertEqual([r.split()[1] for r in rows], ["10:00:30", "10:01:00"])
        status, out, err = run(["at", "BOSTON.TXT", "2026-07-01T10:00"], ts.STATIONS_DIR)
        self.assertEqual(out.splitlines()[4].split()[1], "10:00")
        status, out, err = run(["at", "BOSTON.TXT", "now", "--format", "csv"], ts.STATIONS_DIR)
        self.assertEqual(status, 0, err)
        self.assertRegex(out.splitlines()[1], r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
