"""tidepred serve's API against the command line: the same question gives the
same bytes; bad requests get their 4xx with a JSON error; answers carry ETag
and Cache-Control; SIGTERM lets a request under way finish, then exit 0."""

import datetime
import json
import os
import re
import signal
import subprocess
import sys
import threading
import unittest

import served
import tidescript as ts

PROGRAM = None

# (API path, the same question of the command line).
SAME_ANSWERS = [
    ("/api/v1/events?station=noaa%2F8443970&from=2027-01-05",
     ["events", "noaa/8443970", "2027-01-05", "--format", "json", "--quiet"]),
    ("/api/v1/events?station=Boston&from=2027-01-05&to=%2B7d&zone=utc",
     ["events", "Boston", "2027-01-05", "+7d", "--utc", "--format", "json", "--quiet"]),
    ("/api/v1/events?station=ticon%2F822&from=2027-03-01&to=2027-03-02&units=ft",
     ["events", "ticon/822", "2027-03-01", "2027-03-02", "--units", "ft", "--format", "json",
      "--quiet"]),
    ("/api/v1/events?station=noaa%2FACT6651&from=2027-01-05&format=csv",
     ["events", "noaa/ACT6651", "2027-01-05", "--format", "csv", "--quiet"]),
    ("/api/v1/hourly?station=noaa%2F9414290&from=2027-01-05&step=30m",
     ["hourly", "noaa/9414290", "2027-01-05", "--step", "30m", "--format", "json", "--quiet"]),
    ("/api/v1/hourly?station=noaa%2F8443970&from=2027-01-05&zone=Europe%2FParis",
     ["hourly", "noaa/8443970", "2027-01-05", "--zone", "Europe/Paris", "--format", "json",
      "--quiet"]),
    ("/api/v1/at?station=noaa%2F8443970&time=2027-01-05T10:00,2027-01-05T12:30:15",
     ["at", "noaa/8443970", "2027-01-05T10:00", "2027-01-05T12:30:15", "--format", "json",
      "--quiet"]),
    ("/api/v1/calendar?station=noaa%2F8443970&month=2027-02",
     ["calendar", "noaa/8443970", "2027-02", "--format", "html", "--quiet"]),
    ("/api/v1/events?station=noaa%2F8443970&from=2027-01-05&to=%2B2d&format=ics",
     ["events", "noaa/8443970", "2027-01-05", "+2d", "--format", "ics", "--quiet"]),
    ("/api/v1/stations?q=woods+hole&limit=5",
     ["stations", "woods", "hole", "--limit", "5", "--format", "json"]),
    ("/api/v1/stations?near=48.38,-4.49&kind=tide&limit=3",
     ["stations", "--near", "48.38,-4.49", "--kind", "tide", "--limit", "3", "--format", "json"]),
]

if ts.GRAPHICS_BUILT:
    SAME_ANSWERS.append(
        ("/api/v1/graph.svg?station=noaa%2F8443970&from=2027-01-05&to=%2B2d&width=800",
         ["graph", "noaa/8443970", "2027-01-05", "+2d", "--width", "800", "-o", "-", "--format",
          "svg", "--quiet"]))


STAMP = re.compile(rb"^DTSTAMP:(\d{8}T\d{6})Z\r$", re.MULTILINE)


def without_stamps(body):
    """`body` with every iCalendar DTSTAMP's value taken out, and those values."""
    stamps = [datetime.datetime.strptime(m.decode(), "%Y%m%dT%H%M%S")
              for m in STAMP.findall(body)]
    return STAMP.sub(b"DTSTAMP:\r", body), stamps


class Api(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The stations folder is the server's working folder: its files
        # (BOSTON.TXT) must never be what a request's station names.
        cls.server = served.Server(PROGRAM, cwd=ts.STATIONS_DIR)

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__(None, None, None)

    def test_the_same_question_gives_the_same_bytes_as_the_command_line(self):
        for path, command in SAME_ANSWERS:
            with self.subTest(path=path):
                expected = subprocess.run([PROGRAM, *command], capture_output=True, timeout=120,
                                          cwd=ts.STATIONS_DIR)
                self.assertEqual(expected.returncode, 0, expected.stderr)
                status, headers, body = self.server.get(path)
                self.assertEqual(status, 200, body[:300])
                served_body, served_stamps = without_stamps(body)
                expected_body, expected_stamps = without_stamps(expected.stdout)
                self.assertEqual(served_body, expected_body)
                # A calendar file's DTSTAMP is when it was made: the two were
                # made moments apart, and may lie on two sides of a second.
                for served_stamp, expected_stamp in zip(served_stamps, expected_stamps):
                    self.assertLessEqual(abs(served_stamp - expected_stamp),
                                         datetime.timedelta(seconds=60))

    def test_bad_requests_get_a_json_error_with_their_status(self):
        cases = [
            ("/api/v1/events?station=zzzzqqq", 404, "is no catalogue id or name"),
            ("/api/v1/events?station=BOSTON.TXT", 404, "'BOSTON.TXT' is no catalogue id"),
            ("/api/v1/events?station=..%2F..%2Fetc%2Fpasswd", 404, "is no catalogue id"),
            ("/api/v1/events?station=%2Fetc%2Fpasswd", 404, ""),
            ("/api/v1/events?station=noaa%2F8443970&units=yards", 400, "--units 'yards'"),
            ("/api/v1/events?station=noaa%2F8443970&from=2027-01-01&to=12027-01-01", 400, "'to'"),
            ("/api/v1/events?station=noaa%2F8443970&from=1000-01-01&to=9999-12-31", 413, "366"),
            ("/api/v1/hourly?station=noaa%2F8443970&from=2027-01-01&to=%2B1m&step=1m", 413,
             "10000"),
            ("/api/v1/events?station=noaa%2F8443970&output=x", 400, "'output'"),
            ("/api/v1/events?station=%FF", 400, "UTF-8"),
            ("/api/v1/events?station=a%00b", 400, "UTF-8"),
            ("/api/v1/nothing", 404, "no such API route"),
            ("/api/v1/stations?q=" + "x" * 5000, 413, "4096"),
            ("/static/..%2F..%2FCMakeLists.txt", 404, "no such file"),
        ]
        for path, status, words in cases:
            with self.subTest(path=path[:80]):
                got, headers, body = self.server.get(path)
                self.assertEqual(got, status, body[:300])
                answer = json.loads(body)
                self.assertEqual(answer["status"], status)
                self.assertIn(words, answer["error"])
                self.assertEqual(headers.get("Content-Type"), "application/json")

    def test_answers_carry_a_tag_and_a_known_tag_gets_304(self):
        path = SAME_ANSWERS[0][0]
        status, headers, body = self.server.get(path)
        self.assertEqual(status, 200)
        tag = headers["ETag"]
        self.assertRegex(tag, r'^"[0-9a-f]{16}"$')
        self.assertIn("max-age=", headers["Cache-Control"])
        status, headers, body = self.server.get(path, headers={"If-None-Match": tag})
        self.assertEqual(status, 304)
        self.assertEqual(body, b"")

    def test_the_station_page_shows_the_days_table_of_the_command_line(self):
        status, headers, body = self.server.get("/station/noaa/8443970?date=2027-01-05")
        self.assertEqual(status, 200)
        page = body.decode()
        table = subprocess.run([PROGRAM, "events", "noaa/8443970", "2027-01-05", "--with", "sun,moon", "--format",
                                "html", "--quiet"], capture_output=True, text=True, timeout=60)
        self.assertIn(table.stdout, page)
        self.assertIn('href="/station/noaa/8443970?date=2027-01-06"', page)
        self.assertIn("/api/v1/graph.svg?station=noaa%2F8443970&amp;from=2027-01-05", page)
        status, _, body = self.server.get("/station/zzzzqqq")
        self.assertEqual(status, 404)
        status, _, body = self.server.get("/search?q=%3Cscript%3Ealert(1)%3C%2Fscript%3E")
        self.assertNotIn(b"<script>alert", body)


class Stopping(unittest.TestCase):
    def test_sigterm_lets_the_request_under_way_finish_then_exits_0(self):
        with served.Server(PROGRAM) as server:
            results = {}

            def ask():
                # A long request: a year of hourly values at 10-minute steps is
                # over the limit, so a year of events.
                results["answer"] = server.get(
                    "/api/v1/events?station=noaa%2F9455920&from=2026-01-01&to=2026-12-31")

            asking = threading.Thread(target=ask)
            asking.start()
            served.wait_until(lambda: False, 0.05)
            status = server.stop(signal.SIGTERM)
            asking.join(timeout=60)
            self.assertEqual(status, 0)
            self.assertEqual(results["answer"][0], 200)
            self.assertTrue(json.loads(results["answer"][2])["events"])

    def test_sigint_ends_an_idle_server_with_status_0(self):
        with served.Server(PROGRAM) as server:
            self.assertEqual(server.stop(signal.SIGINT), 0)

    def test_a_taken_port_is_one_line_and_status_1(self):
        with served.Server(PROGRAM) as first:
            done = subprocess.run([PROGRAM, "serve", "--listen", f"127.0.0.1:{first.port}"],
                                  capture_output=True, text=True, timeout=30)
            self.assertEqual(done.returncode, 1)
            self.assertRegex(done.stderr, r"^tidepred serve: cannot listen on 127\.0\.0\.1:\d+: .+\n$")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
