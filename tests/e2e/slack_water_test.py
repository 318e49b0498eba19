"""A current's slack waters: wherever two consecutive turning points of a
listing lie on opposite sides of zero, a slack water lies between them, also
where a close pair of turning points inside one walk step turns the current
for a few minutes. Shown on a shipped station whose current turns briefly
after midnight of 20 March 2027."""

import datetime
import json
import os
import subprocess
import sys
import unittest

import tidescript as ts

PROGRAM = None

# Diamond Island Roads, South Portland, Maine.
STATION = "noaa/CAB1404"
SLACKS = ("slack (flood to ebb)", "slack (ebb to flood)")


def run(args):
    env = dict(os.environ, TIDE_STATIONS=ts.STATIONS_DIR, TIDE_DATE="2027-01-01")
    done = subprocess.run([PROGRAM] + args, cwd=ts.STATIONS_DIR, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=120)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def events(first, last):
    status, out, err = run(["events", STATION, first, last, "--utc", "--format", "json"])
    assert status == 0, err
    return [(datetime.datetime.fromisoformat(e["time"].replace("Z", "+00:00")), e["value"],
             e["event"]) for e in json.loads(out)["events"]]


def values_at(times):
    status, out, err = run(["at", STATION, *[t.strftime("%Y-%m-%dT%H:%M:%S") for t in times],
                            "--utc", "--format", "json"])
    assert status == 0, err
    return [v["value"] for v in json.loads(out)["values"]]


class SlackWater(unittest.TestCase):
    def test_a_brief_turn_lists_a_slack_water_on_each_side(self):
        # From the flood's maximum at 21:23 the current falls through zero at
        # 00:26, reaches -0.002 knots at 00:38, turns back at 00:55, reaches
        # +0.001 at 01:05 and turns to the ebb at 01:13 (NOAA's convention for
        # the station's constants; the dialog's formulas put the last two
        # slack waters a minute further apart, at 00:54 and 01:14).
        listed = [(t.strftime("%H:%M"), kind) for t, _, kind in events("2027-03-20", "2027-03-20")
                  if t.hour < 2]
        self.assertEqual(listed, [("00:26", "slack (flood to ebb)"), ("00:38", "max ebb"),
                                  ("00:55", "slack (ebb to flood)"), ("01:05", "max flood"),
                                  ("01:13", "slack (flood to ebb)")])
        # Eight minutes either side of each, the current has the signs the words
        # say (nearer, it is too weak for three decimals).
        slacks = [t for t, _, kind in events("2027-03-20", "2027-03-20")
                  if kind in SLACKS and t.hour < 2]
        around = values_at([t + datetime.timedelta(minutes=m) for t in slacks for m in (-8, 8)])
        self.assertGreater(around[0], 0)
        self.assertLess(around[1], 0)
        self.assertLess(around[2], 0)
        self.assertGreater(around[3], 0)
        self.assertGreater(around[4], 0)
        self.assertLess(around[5], 0)

    def test_every_turn_across_zero_has_its_slack_water(self):
        turns = 0
        listed = events("2027-03-01", "2027-03-31")
        points = [(t, v, kind) for t, v, kind in listed if kind not in SLACKS]
        for (t1, v1, k1), (t2, v2, k2) in zip(points, points[1:]):
            if v1 * v2 < 0:
                turns += 1
                between = [kind for t, _, kind in listed if t1 < t < t2 and kind in SLACKS]
                self.assertEqual(len(between), 1, (t1, k1, t2, k2))
        self.assertGreater(turns, 100)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
