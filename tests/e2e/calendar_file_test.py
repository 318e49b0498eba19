"""events --format ics writes an iCalendar file (RFC 5545) that an independent
reader (Debian's python3-icalendar) parses into one event per row of the CSV
output: the same instant to the second, the summary "High 10.1 ft", the
station as the location, and a unique id that stays the same when the file is
made again and when a tide moves by seconds."""

import datetime
import os
import subprocess
import sys
import tempfile
import unittest

import icalendar

import tidescript as ts

PROGRAM = None
UNITS = {"feet": "ft", "metres": "m", "knots": "kn"}


def run(*args, cwd=None):
    env = dict(os.environ, TIDE_STATIONS=ts.STATIONS_DIR)
    done = subprocess.run([PROGRAM, *args, "--quiet"], cwd=cwd or tempfile.gettempdir(), env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL, timeout=120)
    return done.returncode, done.stdout, done.stderr.decode()


def calendar(*args, cwd=None):
    status, out, err = run("events", *args, "--format", "ics", cwd=cwd)
    assert status == 0, err
    return out, icalendar.Calendar.from_ical(out)


def csv_rows(*args, cwd=None):
    status, out, err = run("events", *args, "--format", "csv", cwd=cwd)
    assert status == 0, err
    return [line.split(",") for line in out.decode().splitlines()[1:]]


class CalendarFile(unittest.TestCase):
    def check(self, station, units, *args, cwd=None):
        raw, cal = calendar(station, *args, cwd=cwd)
        rows = csv_rows(station, *args, cwd=cwd)
        events = cal.walk("VEVENT")
        self.assertGreater(len(rows), 3)
        self.assertEqual(len(events), len(rows))
        self.assertEqual(cal["VERSION"], "2.0")
        self.assertTrue(str(cal["PRODID"]).startswith("-//tidepred//"))
        uids = set()
        for event, (time, value, word, *_) in zip(events, rows):
            start = event.decoded("DTSTART")
            self.assertEqual(start, datetime.datetime.fromisoformat(time))
            self.assertEqual(start.utcoffset(), datetime.timedelta(0))
            summary = str(event["SUMMARY"])
            title = word[0].upper() + word[1:]
            if value:
                # The summary's one decimal is rounded from the value itself, the
                # CSV's three decimals from it too: they agree within 0.05.
                words = summary.rsplit(" ", 2)
                self.assertEqual((words[0], words[2]), (title, UNITS[units]))
                self.assertLessEqual(abs(float(words[1]) - float(value)), 0.0505, summary)
                self.assertIn(f"{float(value):.3f} {units}", str(event["DESCRIPTION"]))
            else:
                self.assertEqual(summary, title)
            self.assertIn("DTSTAMP", event)
            uids.add(str(event["UID"]))
        self.assertEqual(len(uids), len(rows))
        # RFC 5545: CR LF line ends, content lines of at most 75 octets.
        self.assertNotIn(b"\n", raw.replace(b"\r\n", b""))
        self.assertTrue(all(len(line) <= 75 for line in raw.split(b"\r\n")))
        return cal

    def test_every_event_agrees_with_the_csv(self):
        cases = (("noaa/8443970", "feet", ("2026-07-01", "+3d", "--with", "sun,moon")),
                 ("ticon/brest-822-fra-uhslc_fd", "metres", ("2026-07-01", "+2d")),
                 ("noaa/8443838", "feet", ("2026-07-01", "+2d")),     # a subordinate
                 ("noaa/ACT6651", "knots", ("2026-07-01", "+2d")),    # a current
                 ("noaa/8443970", "metres", ("2026-07-01", "--units", "m", "--datum", "MSL",
                                             "--zone", "Europe/Paris")))
        for station, units, args in cases:
            with self.subTest(station=station, args=args):
                cal = self.check(station, units, *args)
                self.assertIn(station.split("/")[1].split("-")[0].lower(),
                              str(cal.walk("VEVENT")[0]["UID"]))

    def test_a_station_file_with_its_offset(self):
        self.check("BOSTON.TXT", "feet", "2026-07-01", "+2d", "--utc-offset", "-5",
                   cwd=ts.STATIONS_DIR)
        # Without it the file's times are on no known clock.
        self.assertEqual(run("events", "BOSTON.TXT", "2026-07-01", "--format", "ics",
                             cwd=ts.STATIONS_DIR),
                         (2, b"", "tidepred events: --format ics needs the station's offset from "
                                  "UTC: give --utc-offset for a station file\n"))

    def test_the_ids_stay_when_the_file_is_made_again_over_another_span(self):
        _, week = calendar("noaa/8443970", "2026-07-01", "+7d")
        _, day = calendar("noaa/8443970", "2026-07-03")
        ids = {str(e["UID"]): e.decoded("DTSTART") for e in week.walk("VEVENT")}
        for event in day.walk("VEVENT"):
            self.assertEqual(ids[str(event["UID"])], event.decoded("DTSTART"))

    def test_the_location_names_the_station_and_its_position(self):
        _, cal = calendar("noaa/8443970", "2026-07-01")
        event = cal.walk("VEVENT")[0]
        self.assertEqual(str(event["LOCATION"]), "BOSTON MA (8443970)")
        geo = event["GEO"]
        self.assertAlmostEqual(geo.latitude, 42.35389, places=5)
        self.assertAlmostEqual(geo.longitude, -71.05028, places=5)

    def test_other_commands_refuse_ics(self):
        for command in (["hourly", "noaa/8443970"], ["at", "noaa/8443970", "now"]):
            with self.subTest(command=command[0]):
                status, out, err = run(*command, "--format", "ics")
                self.assertEqual((status, out), (2, b""))
                self.assertEqual(err, f"tidepred {command[0]}: --format 'ics' is not text, csv, "
                                      "json or html\n")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
