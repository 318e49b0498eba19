"""The command line agrees with the dialog's case for the whole year: for each
shipped station (whose times are its standard time, so its UTC year is the
calendar year of the file's clock) and a month, `events --format csv` gives every
turning point the highs-and-lows product prints for the year's case (same order),
and besides them only close pairs inside one walk step; `hourly` gives the year's
hourly table's values and `at` the given-times product's values. Slack water: the
current is zero there, and one slack lies between each maximum flood and the
following maximum ebb. --zone moves a July time by an hour and a January time by
none."""

import csv
import io
import os
import subprocess
import sys
import unittest
from datetime import datetime, timedelta
from decimal import Decimal, ROUND_HALF_UP

import tidescript as ts

PROGRAM = None
STATIONS = ["BOSTON.TXT", "SEATTLE.TXT", "PENSACOL.TXT", "CHASHARB.TXT"]
MONTH = ("2026/07/01", "2026/07/31")
YEAR = ("2026/01/01", "2026/12/31")
HOURS_BEFORE_JULY = 181 * 24


def command(args, cwd):
    done = subprocess.run([PROGRAM] + args, cwd=cwd, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=120)
    if done.returncode != 0:
        raise AssertionError(f"{args}: status {done.returncode}: {done.stderr.decode()}")
    return done.stdout.decode("utf-8")


def csv_rows(text):
    return list(csv.DictReader(io.StringIO(text, newline="")))


def iso_date(dialog_date):
    return dialog_date.replace("/", "-")


def rounded(value, places):
    return value.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)


def roundings(text, places):
    """What the exact value behind a 3-decimal text rounds to at `places` decimals:
    either neighbour of a tie of the rounded text."""
    v = Decimal(text)
    return {rounded(v - Decimal("0.0005"), places), rounded(v + Decimal("0.0005"), places)}


def minutes_of(iso_time):
    """Seconds since midnight of an ISO time's day, and its date."""
    date, clock = iso_time.split("T")
    h, m, s = (int(x) for x in clock[:8].split(":"))
    return date, h * 3600 + m * 60 + s


def dialog_minutes(seconds):
    """The minutes of day the dialog prints for a time known to the second: it adds
    0.00833 hours and cuts, and the second is itself rounded by half a second."""
    out = set()
    for s in (seconds - 0.5, seconds + 0.5):
        out.add(int((Decimal(s) / 3600 + Decimal("0.00833")) * 60 // 1))
    return out


def printed_turning_points(printed):
    """(date, minute of day, value text) of every turning point on a printed
    highs-and-lows listing, in order."""
    lines = printed.decode("cp437").split("\r\n")
    start = next(i for i, l in enumerate(lines) if l.startswith("YEAR MO DA")) + 2
    points = []
    date = None
    for line in lines[start:]:
        line = line.rstrip("\x0c")
        if not line.strip():
            continue
        rest = line
        if line[:4].isdigit() and line[4] == "/":
            date, rest = line[:10], line[10:]
        for i in range(0, len(rest) - 15, 16):
            item = rest[i:i + 16]
            hours, minutes = int(item[5:7]), int(item[8:10])
            points.append((date, hours * 60 + minutes, item[10:].strip()))
    return points


def printed_hourly_values(printed):
    """The value texts of a printed hourly table, hour by hour."""
    lines = printed.decode("cp437").split("\r\n")
    start = max(i for i, l in enumerate(lines) if "HRS" in l) + 1
    return [v for l in lines[start:] for v in l[15:].split()]


class EventsAgreeWithHighsAndLows(unittest.TestCase):
    def test_each_shipped_station_for_a_month(self):
        work = ts.make_workdir()
        for station in STATIONS:
            with self.subTest(station=station):
                keys = "  " + ts.lines(station, *YEAR, "N") + ts.lines("Y", "Y") + " "
                keys += ts.lines("N", "N", "N", "N")
                dialog = ts.run(PROGRAM, keys, work, env={"TIDE_PRINTER": station + ".PRN"})
                self.assertEqual(dialog.status, 0, dialog.stderr)
                printed = [p for p in printed_turning_points(dialog.printed)
                           if p[0].startswith("2026/07/")]
                rows = [r for r in csv_rows(command(
                    ["events", station, iso_date(MONTH[0]), iso_date(MONTH[1]),
                     "--format", "csv"], work)) if not r["event"].startswith("slack")]
                self.assertGreater(len(printed), 40)

                def same(row, point):
                    date, minute, value = point
                    day, seconds = minutes_of(row["time"])
                    # A turning point at 23:59:45 prints as 00:00 of the next day.
                    day_shift = 0 if iso_date(date) == day else 24 * 60
                    return (minute + day_shift in dialog_minutes(seconds)
                            and Decimal(value) in roundings(row["value"], 1))

                # Every printed point in order; the extras come in pairs between two.
                found, extras = 0, 0
                for row in rows:
                    if found < len(printed) and same(row, printed[found]):
                        self.assertEqual(extras % 2, 0, (row, printed[found]))
                        found += 1
                    else:
                        extras += 1
                self.assertEqual(found, len(printed), (rows[:3], printed[:3]))
                self.assertLessEqual(extras, 4)


class HourlyAgreesWithTheHourlyTable(unittest.TestCase):
    def test_each_shipped_station_for_a_month(self):
        work = ts.make_workdir()
        for station in STATIONS:
            with self.subTest(station=station):
                keys = "  " + ts.lines(station, *YEAR, "N", "N") + ts.lines("Y", "Y") + " "
                keys += ts.lines("N", "N", "N")
                dialog = ts.run(PROGRAM, keys, work, env={"TIDE_PRINTER": station + ".PRN"})
                self.assertEqual(dialog.status, 0, dialog.stderr)
                table = printed_hourly_values(dialog.printed)
                rows = csv_rows(command(["hourly", station, iso_date(MONTH[0]),
                                         iso_date(MONTH[1]), "--format", "csv"], work))
                self.assertEqual(len(rows), 31 * 24)
                self.assertEqual(len(table), 365 * 24)
                self.assertEqual(rows[25]["time"], "2026-07-02T01:00:00")
                july = table[HOURS_BEFORE_JULY:HOURS_BEFORE_JULY + len(rows)]
                for row, value in zip(rows, july):
                    self.assertIn(Decimal(value), roundings(row["value"], 1), (row, value))


class AtAgreesWithTheGivenTimesProduct(unittest.TestCase):
    TIMES = ["2026/07/01/00:00", "2026/07/01/06:30", "2026/07/02/13:45", "2026/07/03/23:59"]

    def test_each_shipped_station_at_given_times(self):
        work = ts.make_workdir()
        for station in STATIONS:
            with self.subTest(station=station):
                keys = "  " + ts.lines(station, *YEAR, "N", "N", "N", "N")
                keys += ts.lines("Y", "N", *self.TIMES, "Q", "N")
                dialog = ts.run(PROGRAM, keys, work)
                self.assertEqual(dialog.status, 0, dialog.stderr)
                screen = dialog.snapshots[-2]  # the given-times screen before the last answer
                args = ["at", station] + [t[:10].replace("/", "-") + "T" + t[11:] for t in self.TIMES]
                rows = csv_rows(command(args + ["--format", "csv"], work))
                self.assertEqual(len(rows), len(self.TIMES))
                for entry, row in zip(self.TIMES, rows):
                    line = next(r for r in screen.rows if r.startswith("DATE/TIME = " + entry))
                    height, rate, acceleration = line[35:].split()
                    self.assertIn(Decimal(height), roundings(row["value"], 2), (entry, line, row))
                    self.assertEqual(Decimal(rate), Decimal(row["rate"]), (entry, line, row))
                    self.assertEqual(Decimal(acceleration), Decimal(row["acceleration"]),
                                     (entry, line, row))


class SlackWater(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = ts.make_workdir()
        cls.rows = csv_rows(command(["events", "CHASHARB.TXT", "2026-07-01", "2026-07-31",
                                     "--format", "csv"], cls.work))

    def test_the_current_is_zero_at_every_slack(self):
        slacks = [r["time"] for r in self.rows if r["event"].startswith("slack")]
        self.assertGreater(len(slacks), 100)
        values = csv_rows(command(["at", "CHASHARB.TXT", *slacks, "--format", "csv"], self.work))
        self.assertEqual([v["time"] for v in values], slacks)
        for v in values:
            self.assertLessEqual(abs(float(v["value"])), 0.001, v)

    def test_one_slack_between_a_max_flood_and_the_next_max_ebb(self):
        events = [r["event"] for r in self.rows]
        floods = [i for i, e in enumerate(events) if e == "max flood"]
        self.assertGreater(len(floods), 50)
        for i in floods:
            following = events[i + 1:]
            if "max ebb" not in following:
                continue
            between = following[:following.index("max ebb")]
            self.assertEqual([e for e in between if e.startswith("slack")], ["slack (flood to ebb)"],
                             (i, between))

    def test_heights_have_no_slack(self):
        rows = csv_rows(command(["events", "BOSTON.TXT", "2026-07-01", "--format", "csv"], self.work))
        self.assertEqual({r["event"] for r in rows}, {"high", "low"})


class Zone(unittest.TestCase):
    def events(self, *args):
        return csv_rows(command(["events", "BOSTON.TXT", *args, "--format", "csv"], self.work))

    @classmethod
    def setUpClass(cls):
        cls.work = ts.make_workdir()

    def test_new_york_moves_july_by_an_hour_and_january_by_none(self):
        for month, offset, shift in (("07", "-04:00", 1), ("01", "-05:00", 0)):
            with self.subTest(month=month):
                standard = {datetime.fromisoformat(r["time"]): r for r in self.events(
                    f"2026-{month}-14", f"2026-{month}-16", "--utc-offset", "-5")}
                zoned = self.events(f"2026-{month}-15", "--zone", "America/New_York",
                                    "--utc-offset", "-5")
                self.assertGreaterEqual(len(zoned), 3)
                for row in zoned:
                    self.assertTrue(row["time"].endswith(offset), row)
                    self.assertTrue(row["time"].startswith(f"2026-{month}-15T"), row)
                    instant = datetime.fromisoformat(row["time"])
                    match = standard[instant]  # the same instant, KeyError if none
                    self.assertEqual(match["value"], row["value"])
                    self.assertTrue(match["time"].endswith("-05:00"))
                    wall = instant.replace(tzinfo=None)
                    self.assertEqual(wall - timedelta(hours=shift),
                                     datetime.fromisoformat(match["time"]).replace(tzinfo=None))

    def test_utc_is_five_hours_after_boston_standard_time(self):
        local = self.events("2026-01-15", "--utc-offset", "-5")
        utc = self.events("2026-01-14", "2026-01-15", "--utc", "--utc-offset", "-5")
        first = local[0]["time"]
        date, seconds = minutes_of(first)
        self.assertIn(f"2026-01-15T{seconds // 3600 + 5:02d}{first[13:19]}Z",
                      [r["time"] for r in utc])


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
