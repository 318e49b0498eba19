"""Station files whose amplitudes overflow (1E308), pass the physical bound
(1E200, 329 feet) or vanish (4E-324): tidepred-station check reports each; the
commands refuse a station whose values would not be finite or whose
amplitudes are no tide's, and list no turning points of a curve flat to the
printed precision (no thousands of identical events, no endless graph)."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None
RUN_LIMIT = 30  # the flat month's graph took about a minute before


def tool(name):
    return os.path.join(os.path.dirname(PROGRAM), name)


def run(argv, cwd):
    done = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=cwd,
                          timeout=RUN_LIMIT)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


class ExtremeAmplitudes(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="tide-amplitudes-")
        self.addCleanup(shutil.rmtree, self.work, True)
        with open(os.path.join(ts.STATIONS_DIR, "BOSTON.TXT"), "rb") as f:
            lines = f.read().split(b"\r\n")
        for name, item in (("HUGE.TXT", b"1E308,0"), ("TINY.TXT", b"4E-324,0"),
                           ("BIG.TXT", b"1E200,0"), ("EDGE.TXT", b"328,0")):
            changed = list(lines)
            changed[2:39] = [item] * 37  # every amplitude
            with open(os.path.join(self.work, name), "wb") as f:
                f.write(b"\r\n".join(changed))

    def test_check_reports_amplitudes_that_overflow_or_vanish(self):
        status, out, _ = run([tool("tidepred-station"), "check", "HUGE.TXT"], self.work)
        self.assertEqual(status, 1, out)
        self.assertIn("HUGE.TXT: error: the amplitudes are too large: the predicted values"
                      " overflow", out)
        status, out, _ = run([tool("tidepred-station"), "check", "TINY.TXT"], self.work)
        self.assertIn("TINY.TXT:3: warning: the amplitude of M2 4E-324 is too small to hold"
                      " (below 2.2E-308): it vanishes", out)
        self.assertIn("TINY.TXT: warning: the amplitudes are so small that the curve moves less"
                      " than 0.0005: the commands list no highs or lows", out)

    def test_the_commands_refuse_values_that_are_not_finite(self):
        for argv, message in (
                (["events", "./HUGE.TXT", "2026-07-01"], "too large to print"),
                (["hourly", "./HUGE.TXT", "2026-07-01"], "too large to print"),
                (["at", "./HUGE.TXT", "2026-07-01T06:00"], "too large to print")):
            with self.subTest(argv[0]):
                status, out, err = run([PROGRAM] + argv, self.work)
                self.assertEqual((status, out), (1, ""))
                self.assertEqual(err, f"tidepred {argv[0]}: BOSTON MA (8443970): the predicted"
                                      f" values are {message}\n")

    def test_check_reports_amplitudes_above_the_physical_bound(self):
        status, out, _ = run([tool("tidepred-station"), "check", "BIG.TXT"], self.work)
        self.assertEqual(status, 1, out)
        self.assertIn("BIG.TXT:3: error: the amplitude of M2 1E200 is above 328 feet, more than"
                      " any tide has: tidepred's commands refuse the station", out)
        # Up to the bound (100 metres) a station is good.
        status, out, _ = run([tool("tidepred-station"), "check", "EDGE.TXT"], self.work)
        self.assertEqual((status, out), (0, "EDGE.TXT: good\n"))

    def test_the_commands_refuse_amplitudes_above_the_physical_bound(self):
        for argv in (["events", "./BIG.TXT", "2026-07-01"], ["at", "./BIG.TXT", "2026-07-01T06:00"],
                     ["hourly", "./BIG.TXT", "2026-07-01"]):
            with self.subTest(argv[0]):
                status, out, err = run([PROGRAM] + argv, self.work)
                self.assertEqual((status, out), (1, ""))
                self.assertEqual(err, f"tidepred {argv[0]}: BOSTON MA (8443970): the amplitude"
                                      " of M2, 1e+200 feet, is above 328 feet, more than any"
                                      " tide has: the station is refused\n")
        status, out, err = run([PROGRAM, "events", "./EDGE.TXT", "2026-07-01"], self.work)
        self.assertEqual((status, err), (0, ""))

    def test_a_flat_curve_has_no_turning_points(self):
        status, out, err = run([PROGRAM, "events", "./TINY.TXT", "2026-07-01", "2026-07-31",
                                "--format", "csv"], self.work)
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(len(out.splitlines()), 1, out[:500])  # the header row alone
        # The hourly values still come, all of them the mean level.
        status, out, err = run([PROGRAM, "hourly", "./TINY.TXT", "2026-07-01", "--format",
                                "csv"], self.work)
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(len(out.splitlines()), 25)

    def test_a_flat_month_draws(self):
        if not os.path.exists(tool("tidepred-graph")):
            self.skipTest("no graph program in this build")
        picture = os.path.join(self.work, "flat.png")
        status, _, err = run([PROGRAM, "graph", "./TINY.TXT", "2026-07-01", "2026-07-31", "-o",
                              picture], self.work)
        self.assertEqual((status, err), (0, ""))
        self.assertTrue(os.path.getsize(picture) > 0)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
