"""A subordinate station is predicted from its reference station by the
published differences: its events are the reference's events moved by their
time differences and corrected by their ratio or difference (worked here by
hand from the reference's own listing and the offsets in subordinates.csv),
its values between them the reference's curve mapped onto them, continuous
and through every event; the heading, the JSON and the graph's caption name
the reference."""

import csv
import datetime
import json
import os
import subprocess
import sys
import unittest

import tidescript as ts

PROGRAM = None

# Waimea Bay: ratios; Kamalo Harbor: a difference in metres; Western Passage:
# a current with four time differences and two speed ratios.
RATIO, DIFFERENCE, CURRENT = "noaa/1611401", "noaa/1613077", "noaa/ACT0101"
# McFarland Islands and Point Ybel: currents whose references have weak minima
# of ebb and of flood.
MINIMA, MINIMA_FLOOD = "noaa/PCT3246", "noaa/ACT8306"
FROM, TO = "2027-01-01", "2027-01-10"

SLACK_TO_FLOOD, SLACK_TO_EBB = "slack (ebb to flood)", "slack (flood to ebb)"


def run(args):
    env = dict(os.environ, TIDE_STATIONS=ts.STATIONS_DIR, TIDE_DATE="2027-01-01")
    done = subprocess.run([PROGRAM] + args, cwd=ts.STATIONS_DIR, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=120)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def offsets(station_id):
    with open(os.path.join(ts.STATIONS_DIR, "subordinates.csv"), encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f):
            if row["id"] == station_id:
                return row
    raise AssertionError(station_id + " is not in subordinates.csv")


def parse_time(text):
    return datetime.datetime.fromisoformat(text.replace("Z", "+00:00"))


def events(station_id, first, last, units=()):
    status, out, err = run(["events", station_id, first, last, "--utc", "--format", "json",
                            *units])
    assert status == 0, err
    document = json.loads(out)
    return document, [(parse_time(e["time"]), e["value"], e["event"]) for e in document["events"]]


def day(text, days=0):
    return datetime.date.fromisoformat(text) + datetime.timedelta(days=days)


def by_hand(reference_id, move, units=(), first=FROM, last=TO):
    """The reference's events of a wider span, each moved and corrected by
    `move(kind) -> (minutes, correct)`, kept where they fall within first..last."""
    _, reference = events(reference_id, str(day(first, -1)), str(day(last, 1)), units)
    begin = datetime.datetime.combine(day(first), datetime.time(), datetime.timezone.utc)
    end = datetime.datetime.combine(day(last, 1), datetime.time(), datetime.timezone.utc)
    expected = []
    for time, value, kind in reference:
        minutes, correct = move(kind)
        moved = time + datetime.timedelta(minutes=minutes)
        if begin <= moved < end:
            expected.append((moved, correct(value), kind))
    return expected


def current_move(row):
    """A current's events by kind: each slack and each minimum the minimum
    before the flow that follows (slack to flood and minimum flood the minimum
    before flood), each maximum its own; flood and ebb at their ratios."""
    before_flood, flood_time, before_ebb, ebb_time = (
        float(row[k]) for k in ("slack_before_flood_time", "flood_time",
                                "slack_before_ebb_time", "ebb_time"))
    flood, ebb = float(row["flood_ratio"]), float(row["ebb_ratio"])

    def move(kind):
        return {
            SLACK_TO_FLOOD: (before_flood, lambda v: v),
            SLACK_TO_EBB: (before_ebb, lambda v: v),
            "min flood": (before_flood, lambda v: v * flood),
            "min ebb": (before_ebb, lambda v: v * ebb),
            "max flood": (flood_time, lambda v: v * flood),
            "max ebb": (ebb_time, lambda v: v * ebb),
        }[kind]
    return move


class SubordinateEvents(unittest.TestCase):
    def check(self, station_id, move, units=(), tolerance=0.0015, first=FROM, last=TO):
        row = offsets(station_id)
        document, got = events(station_id, first, last, units)
        self.assertEqual(document["predictedFrom"]["id"], row["reference"])
        expected = by_hand(row["reference"], move, units, first, last)
        self.assertGreater(len(expected), 30)
        self.assertEqual([e[2] for e in got], [e[2] for e in expected])
        for (t, v, kind), (et, ev, _) in zip(got, expected):
            # Both listings round to the second, the values to three decimals.
            self.assertLessEqual(abs((t - et).total_seconds()), 1, (kind, t, et))
            self.assertAlmostEqual(v, ev, delta=tolerance, msg=(kind, t))
        return got

    def test_ratio_corrections_scale_the_reference_highs_and_lows(self):
        row = offsets(RATIO)
        self.assertEqual(row["height_type"], "ratio")
        high, low = float(row["high_height"]), float(row["low_height"])
        self.assertNotEqual(high, low)

        def move(kind):
            if kind == "high":
                return float(row["high_time"]), lambda v: v * high
            return float(row["low_time"]), lambda v: v * low
        self.check(RATIO, move)

    def test_difference_corrections_add_metres_to_the_reference_heights(self):
        row = offsets(DIFFERENCE)
        self.assertEqual(row["height_type"], "difference")
        high, low = float(row["high_height"]), float(row["low_height"])

        self.assertNotEqual(high, low)

        def move_by(metres_per_unit):
            def move(kind):
                if kind == "high":
                    return float(row["high_time"]), lambda v: v + high / metres_per_unit
                return float(row["low_time"]), lambda v: v + low / metres_per_unit
            return move
        # In metres, as published; in the station's feet, the same in feet.
        self.check(DIFFERENCE, move_by(1), units=("--units", "metres"))
        self.check(DIFFERENCE, move_by(0.3048))

    def test_a_current_takes_the_time_difference_and_ratio_of_each_kind(self):
        row = offsets(CURRENT)
        times = [float(row[k]) for k in ("slack_before_flood_time", "flood_time",
                                         "slack_before_ebb_time", "ebb_time")]
        self.assertEqual(len(set(times)), 4)
        flood, ebb = float(row["flood_ratio"]), float(row["ebb_ratio"])

        got = self.check(CURRENT, current_move(row))
        self.assertIn(SLACK_TO_FLOOD, [e[2] for e in got])
        self.assertIn("max ebb", [e[2] for e in got])

    def test_a_current_minimum_takes_the_minimum_before_its_flow(self):
        # McFarland Islands' row of subordinates.csv, from Wrangell Narrows (Off
        # Petersburg): minimum before flood -19, maximum flood -27, minimum
        # before ebb -37, maximum ebb -6 minutes; flood 0.5, ebb 0.8. The
        # reference's weak minima (a current that does not turn) move by the
        # minimum's difference, not the maximum's.
        row = offsets(MINIMA)
        self.assertEqual([row[k] for k in ("slack_before_flood_time", "flood_time",
                                           "slack_before_ebb_time", "ebb_time",
                                           "flood_ratio", "ebb_ratio")],
                         ["-19", "-27", "-37", "-6", "0.5", "0.8"])
        # Three minimum ebbs from 1 to 2 March 2027.
        got = self.check(MINIMA, current_move(row), first="2027-02-25", last="2027-03-06")
        self.assertEqual([e[2] for e in got].count("min ebb"), 3)
        # Point Ybel's row, from Tampa Bay Entrance: minimum before flood -25,
        # maximum flood -52 minutes; its reference has a minimum flood each day
        # from 1 to 6 January 2027.
        row = offsets(MINIMA_FLOOD)
        self.assertEqual([row[k] for k in ("slack_before_flood_time", "flood_time")],
                         ["-25", "-52"])
        got = self.check(MINIMA_FLOOD, current_move(row), last="2027-01-06")
        self.assertEqual([e[2] for e in got].count("min flood"), 6)

    def test_the_minimum_ebb_of_mcfarland_islands_on_18_january_2027(self):
        # The reference (noaa/SEA0103) lists a minimum ebb of -0.80 knots at 08:18
        # UTC between two maximum ebbs; 37 minutes earlier, at the ebb's 0.8,
        # is 07:41 and -0.64 knots (the maximum ebb's -6 minutes gave 08:12).
        _, reference = events(offsets(MINIMA)["reference"], "2027-01-18", "2027-01-18")
        minimum = [(t.strftime("%H:%M"), v) for t, v, kind in reference if kind == "min ebb"]
        self.assertEqual([m[0] for m in minimum], ["08:18"])
        self.assertAlmostEqual(minimum[0][1], -0.80, delta=0.005)
        status, out, err = run(["events", MINIMA, "2027-01-18", "--utc", "--quiet"])
        self.assertEqual(status, 0, err)
        self.assertIn("2027-01-18 07:41 UTC     -0.64  min ebb", out.splitlines())
        self.assertNotIn("08:12", out)


class SubordinateValues(unittest.TestCase):
    def test_values_pass_through_every_event_and_are_continuous(self):
        for station_id in (RATIO, DIFFERENCE, CURRENT):
            with self.subTest(station=station_id):
                _, listed = events(station_id, FROM, "2027-01-02")
                times = []
                for time, _, _ in listed:
                    for seconds in (-1, 0, 1):
                        t = time + datetime.timedelta(seconds=seconds)
                        times.append(t.strftime("%Y-%m-%dT%H:%M:%S"))
                status, out, err = run(["at", station_id, *times, "--utc", "--format", "json"])
                self.assertEqual(status, 0, err)
                values = [v["value"] for v in json.loads(out)["values"]]
                for n, (_, value, kind) in enumerate(listed):
                    before, at, after = values[3 * n:3 * n + 3]
                    self.assertAlmostEqual(at, value, delta=0.0015, msg=kind)
                    # Two seconds apart the curve moves by little: no step at an event.
                    self.assertLess(abs(after - before), 0.003, kind)

    def test_hourly_values_move_smoothly_across_events(self):
        status, out, err = run(["hourly", RATIO, FROM, "--step", "10m", "--utc", "--format",
                                "json"])
        self.assertEqual(status, 0, err)
        values = [v["value"] for v in json.loads(out)["values"]]
        self.assertEqual(len(values), 144)
        steps = [abs(b - a) for a, b in zip(values, values[1:])]
        # About a foot of range: ten minutes never move it more than a tenth.
        self.assertLess(max(steps), 0.1)
        self.assertGreater(max(values) - min(values), 0.5)


class SubordinateWords(unittest.TestCase):
    def test_the_heading_names_the_reference_and_the_method(self):
        for station_id, line in (
                (RATIO, "Predicted from Nawiliwili (noaa/1611400) by published time and "
                        "height differences"),
                (CURRENT, "Predicted from Estes Head (noaa/EPT0003@11) by published time "
                          "differences and speed ratios")):
            with self.subTest(station=station_id):
                status, out, err = run(["events", station_id, FROM])
                self.assertEqual(status, 0, err)
                self.assertEqual(out.splitlines()[1], line)
                # The subordinate's own zone.
                self.assertIn("times in " + offsets(station_id)["time_zone"],
                              out.splitlines()[2])

    def test_the_json_says_what_the_predictions_come_from(self):
        document, _ = events(CURRENT, FROM, FROM)
        self.assertEqual(document["predictedFrom"],
                         {"station": "Estes Head", "id": "noaa/EPT0003@11",
                          "by": "published time differences and speed ratios"})
        self.assertEqual(document["station"], "WESTERN PASSAGE ME CURRENT (ACT0101)")
        reference, _ = events("noaa/1611400", FROM, FROM)
        self.assertNotIn("predictedFrom", reference)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
