"""events --with sun,moon lists sunrise, sunset, moonrise, moonset and the
moon's four phases among the tides, in the station's time and without a
value; each agrees within a minute with PyEphem (Debian's python3-ephem),
computed here at test time for a table of places and dates, including a polar
day and a polar night, with no rise or set where PyEphem has none."""

import datetime
import json
import os
import subprocess
import sys
import tempfile
import unittest

import ephem

import tidescript as ts

PROGRAM = None
MINUTE = datetime.timedelta(minutes=1)
SKY = {"sunrise", "sunset", "moonrise", "moonset", "new moon", "first quarter", "full moon",
       "last quarter"}

# station, latitude, longitude (as the catalogue has them), first date, days
PLACES = [
    ("noaa/8443970", 42.35389, -71.05028, "2026-07-01", 4),           # Boston, summer
    ("noaa/8443970", 42.35389, -71.05028, "2026-12-20", 4),           # Boston, winter
    ("ticon/brest-822-fra-uhslc_fd", 48.383, -4.5, "2026-03-27", 5),  # Brest, clocks change
    ("ticon/fort_denison-333-aus-uhslc_fd", -33.85, 151.233, "2027-01-10", 4),  # Sydney
    ("noaa/1612340", 21.30333, -157.86453, "2026-09-01", 4),          # Honolulu
    ("kartverket/TOS", 69.64611, 18.95479, "2026-06-18", 5),          # Tromso, polar day
    ("kartverket/TOS", 69.64611, 18.95479, "2026-12-18", 5),          # Tromso, polar night
    ("kartverket/NYA", 78.92854, 11.93802, "2026-04-02", 4),          # Ny-Alesund, polar day near
]


def run(*args):
    env = dict(os.environ, TIDE_STATIONS=ts.STATIONS_DIR)
    done = subprocess.run([PROGRAM, *args], cwd=tempfile.gettempdir(), env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL, timeout=120)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def listed(station, first, days, what="sun,moon"):
    """{word: [aware datetimes]} of the sky rows of the CSV, and the rows."""
    status, out, err = run("events", station, first, f"+{days}d", "--with", what, "--format",
                           "csv", "--quiet")
    assert status == 0, err
    rows = [line.split(",") for line in out.splitlines()[1:]]
    found = {}
    for row in rows:
        if row[2] in SKY:
            found.setdefault(row[2], []).append(datetime.datetime.fromisoformat(row[0]))
    return found, rows


def utc(date):
    return date.datetime().replace(tzinfo=datetime.timezone.utc)


def ephem_events(lat, lon, start, end):
    """PyEphem's {word: [UTC datetimes]} from start to end: the upper limb on a
    horizon 34 minutes of arc down (the standard refraction), no refraction model."""
    observer = ephem.Observer()
    observer.lat, observer.lon = str(lat), str(lon)
    observer.pressure = 0
    observer.horizon = "-0:34"
    found = {word: [] for word in SKY}
    for body, rise, set_ in ((ephem.Sun(), "sunrise", "sunset"),
                             (ephem.Moon(), "moonrise", "moonset")):
        for word, method in ((rise, observer.next_rising), (set_, observer.next_setting)):
            observer.date = ephem.Date(start)
            while True:
                try:
                    t = method(body)
                except (ephem.AlwaysUpError, ephem.NeverUpError):
                    # None today: look again a day later.
                    observer.date = ephem.Date(observer.date + 1)
                    if observer.date.datetime() > end:
                        break
                    continue
                if t.datetime() >= end:
                    break
                found[word].append(utc(t))
                observer.date = ephem.Date(t + ephem.minute)
    for word, method in (("new moon", ephem.next_new_moon),
                         ("first quarter", ephem.next_first_quarter_moon),
                         ("full moon", ephem.next_full_moon),
                         ("last quarter", ephem.next_last_quarter_moon)):
        t = method(start)
        while t.datetime() < end:
            found[word].append(utc(t))
            t = method(ephem.Date(t + ephem.minute))
    return found


class AgreesWithPyEphem(unittest.TestCase):
    def test_every_sky_event_within_a_minute_at_a_table_of_places(self):
        for station, lat, lon, first, days in PLACES:
            with self.subTest(station=station, first=first):
                ours, rows = listed(station, first, days)
                # The listing's span, from its first row's clock: FROM 00:00 to
                # the end of its last day, in the station's time.
                offset = datetime.datetime.fromisoformat(rows[0][0]).utcoffset()
                start = datetime.datetime.fromisoformat(first) - offset
                theirs = ephem_events(lat, lon, start, start + datetime.timedelta(days=days))
                for word in sorted(SKY):
                    mine = sorted(t.astimezone(datetime.timezone.utc) for t in ours.get(word, []))
                    # An event within a minute of the span's ends may fall either side.
                    other = [t for t in theirs[word]
                             if start.replace(tzinfo=datetime.timezone.utc) + MINUTE < t
                             < (start + datetime.timedelta(days=days)).replace(
                                 tzinfo=datetime.timezone.utc) - MINUTE]
                    near = [m for m in mine if any(abs(m - o) <= MINUTE for o in other)]
                    self.assertEqual(len(near), len(other), (word, mine, other))
                    self.assertLessEqual(len(mine) - len(near), 0, (word, mine, other))

    def test_polar_day_and_night_have_no_sunrise_or_sunset(self):
        day, _ = listed("kartverket/TOS", "2026-06-18", 5, "sun")
        night, _ = listed("kartverket/TOS", "2026-12-18", 5, "sun")
        self.assertEqual((day, night), ({}, {}))
        # Boston has one of each a day.
        boston, _ = listed("noaa/8443970", "2026-07-01", 4, "sun")
        self.assertEqual({w: len(t) for w, t in boston.items()}, {"sunrise": 4, "sunset": 4})


class SkyRows(unittest.TestCase):
    def test_rows_are_in_time_order_in_the_stations_time_without_a_value(self):
        _, rows = listed("noaa/8443970", "2026-07-01", 3)
        times = [datetime.datetime.fromisoformat(r[0]) for r in rows]
        self.assertEqual(times, sorted(times))
        self.assertTrue(all(r[0].endswith("-04:00") for r in rows))
        for row in rows:
            if row[2] in SKY:
                self.assertEqual((row[1], row[3]), ("", ""))
            else:
                self.assertEqual(row[3], "MLLW")
                float(row[1])
        status, out, _ = run("events", "Boston", "2026-06-29", "--with", "moon", "--format",
                             "json", "--quiet")
        events = json.loads(out)["events"]
        full = [e for e in events if e["event"] == "full moon"]
        self.assertEqual(len(full), 1)
        self.assertIsNone(full[0]["value"])
        _, text, _ = run("events", "Boston", "2026-07-01", "--with", "sun", "--quiet")
        self.assertRegex(text, r"\n2026-07-01 05:1\d -04:00 {12}sunrise\n")

    def test_a_subordinate_and_a_current_have_their_own_place(self):
        # Charlestown, a subordinate of Boston, and a current at Charleston.
        for station in ("noaa/8443838", "noaa/ACT6651"):
            with self.subTest(station=station):
                found, _ = listed(station, "2026-07-01", 2, "sun")
                self.assertEqual(len(found["sunrise"]), 2)

    def test_bad_choices_and_a_station_file_are_refused(self):
        for args, said in (
                (["noaa/8443970", "--with", "stars"], "--with 'stars' is not sun, moon or sun,moon"),
                (["noaa/8443970", "--with", "sun,"], "--with 'sun,' is not sun, moon or sun,moon"),
                ([os.path.join(ts.STATIONS_DIR, "BOSTON.TXT"), "--with", "sun"],
                 "--with needs the station's position, which a station file does not give "
                 "(its catalogue id does)")):
            with self.subTest(args=args):
                self.assertEqual(run("events", *args, "--quiet"),
                                 (2, "", f"tidepred events: {said}\n"))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
