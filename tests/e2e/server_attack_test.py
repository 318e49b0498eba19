"""tidepred serve under attack: slow half-open connections do not stop others
being served; huge, malformed and nonsensical requests each get their 4xx in
bounded time; a request for every kind of station keeps memory bounded."""

import csv
import os
import socket
import sys
import threading
import time
import unittest

import served
import tidescript as ts

PROGRAM = None


def raw(port, data, timeout=10):
    """Sends bytes; the start of the reply (its status line, the first bytes)
    and the seconds until it came."""
    start = time.monotonic()
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as s:
        try:
            s.sendall(data)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the server answered and closed before all was sent
        reply = b""
        try:
            while b"\r\n" not in reply:
                chunk = s.recv(65536)
                if not chunk:
                    break
                reply += chunk
        except (socket.timeout, ConnectionResetError):
            pass
        return reply, time.monotonic() - start


class Attack(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # A sanitized build keeps freed memory in quarantine (256 MB by
        # default), which would hide what the server itself holds.
        env = dict(os.environ)
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":quarantine_size_mb=4"
        cls.server = served.Server(PROGRAM, "--cache-mb", "16", env=env)

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__(None, None, None)

    def test_slow_half_open_connections_do_not_stop_others(self):
        slow = []
        for _ in range(100):
            s = socket.create_connection(("127.0.0.1", self.server.port))
            s.sendall(b"GET /api/v1/events?station=noaa%2F8443970 HTTP/1.1\r\nHost: x\r\n")
            slow.append(s)
        try:
            start = time.monotonic()
            status, _, _ = self.server.get("/api/v1/stations?q=boston&limit=1", timeout=10)
            self.assertEqual(status, 200)
            self.assertLess(time.monotonic() - start, 5)
        finally:
            for s in slow:
                s.close()

    def test_huge_and_malformed_requests_get_their_4xx_at_once(self):
        cases = [
            (b"GET /" + b"a" * 200000 + b" HTTP/1.1\r\nHost: x\r\n\r\n", (b"414", b"431")),
            (b"GET / HTTP/1.1\r\nHost: x\r\nX: " + b"b" * 200000 + b"\r\n\r\n", (b"431",)),
            # Not HTTP at all (control bytes, a TLS hello): closed without a word once
            # idle for the server's 10 seconds, as the HTTP library does.
            (b"\x00\x01\x02 GARBAGE\r\n\r\n", (b"",)),
            (b"\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", (b"",)),
            (b"GET\r\n\r\n", (b"",)),
            (b"GET / HTTP/9.9\r\nHost: x\r\n\r\n", (b"505",)),
            (b"GET /api/v1/events?station=%ZZ%FF HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
             (b"400",)),
            (b"GET /static/..%2f..%2f..%2fetc%2fpasswd HTTP/1.1\r\nHost: x\r\nConnection: close"
             b"\r\n\r\n", (b"404",)),
            (b"GET /static/../../CMakeLists.txt HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
             (b"404",)),
            (b"GET /api/v1/events?station=noaa%2F8443970&from=0001-01-01&to=9999-12-31 HTTP/1.1"
             b"\r\nHost: x\r\nConnection: close\r\n\r\n", (b"413",)),
            (b"GET /api/v1/hourly?station=noaa%2F8443970&from=2027-01-01&to=%2B100000d HTTP/1.1"
             b"\r\nHost: x\r\nConnection: close\r\n\r\n", (b"400", b"413")),
            (b"POST /api/v1/events HTTP/1.1\r\nHost: x\r\nContent-Length: 100000000\r\n"
             b"Connection: close\r\n\r\n", (b"405",)),
        ]
        for request, statuses in cases:
            with self.subTest(request=request[:60]):
                reply, seconds = raw(self.server.port, request, timeout=15)
                if statuses == (b"",):
                    self.assertEqual(reply, b"")
                    self.assertLess(seconds, 12)
                else:
                    self.assertLess(seconds, 5)
                    self.assertTrue(any(reply.startswith(b"HTTP/1.1 " + s) for s in statuses),
                                    reply[:120])
                self.assertNotIn(b" 500 ", reply[:20])
        self.assertIsNone(self.server.process.poll())

    def test_many_stations_keep_memory_bounded(self):
        with open(os.path.join(ts.STATIONS_DIR, "catalogue.csv"), newline="",
                  encoding="utf-8") as f:
            ids = [row["id"] for k, row in enumerate(csv.DictReader(f)) if k % 5 == 0][:600]
        failures = []
        peak = [0]

        def ask(part):
            for k, station in enumerate(part):
                status, _, body = self.server.get(
                    "/api/v1/events?station=" + station.replace("/", "%2F") +
                    f"&from=2027-0{1 + k % 9}-1{k % 10}")
                if status not in (200, 400):
                    failures.append((station, status, body[:200]))
                peak[0] = max(peak[0], self.server.resident_kib())

        workers = [threading.Thread(target=ask, args=(ids[k::6],)) for k in range(6)]
        for worker in workers:
            worker.start()
        for worker in workers:
            worker.join(timeout=600)
        self.assertEqual(failures, [])
        # 16 MB of kept answers and the program itself: far below what 600
        # stations' answers and models would take if nothing were let go.
        self.assertLess(peak[0], 200 * 1024, f"resident {peak[0]} KiB")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
