"""Two `tidepred serve` behind HAProxy on loopback: both answer alike, and when
one is killed under load no request fails beyond what HAProxy retries. The
server keeps no state between requests, so any of them may answer any one."""

import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.error
import urllib.request

import served

PROGRAM = None
HAPROXY = shutil.which("haproxy") or "/usr/sbin/haproxy"

REQUESTS = [
    "/api/v1/events?station=noaa%2F8443970&from=2027-01-05",
    "/api/v1/hourly?station=noaa%2F9414290&from=2027-01-05",
    "/api/v1/events?station=ticon%2F822&from=2027-03-01&to=%2B7d",
    "/api/v1/stations?q=boston&limit=5",
]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


@unittest.skipUnless(os.path.exists(HAPROXY), "needs haproxy (Debian's haproxy)")
class Balancer(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tide-haproxy-")
        self.servers = [served.Server(PROGRAM, "--threads", "4") for _ in range(2)]
        self.port = free_port()
        config = os.path.join(self.folder, "haproxy.cfg")
        with open(config, "w") as f:
            f.write(f"""global
  maxconn 512
defaults
  mode http
  timeout connect 1s
  timeout client 10s
  timeout server 10s
  timeout check 3s
  retries 3
  option redispatch 1
  retry-on conn-failure empty-response response-timeout
frontend tides
  bind 127.0.0.1:{self.port}
  default_backend servers
backend servers
  balance roundrobin
  option httpchk GET /healthz
  server a 127.0.0.1:{self.servers[0].port} check inter 300ms fall 2 rise 1
  server b 127.0.0.1:{self.servers[1].port} check inter 300ms fall 2 rise 1
""")
        self.log = open(os.path.join(self.folder, "haproxy.log"), "w+")
        self.haproxy = subprocess.Popen([HAPROXY, "-f", config, "-db"], stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.assertTrue(served.wait_until(self.balancer_answers), "haproxy did not start")

    def tearDown(self):
        self.haproxy.terminate()
        self.haproxy.wait(timeout=30)
        self.log.close()
        for server in self.servers:
            server.__exit__(None, None, None)
        shutil.rmtree(self.folder, ignore_errors=True)

    def balancer_answers(self):
        try:
            with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/healthz", timeout=2) as r:
                return r.status == 200
        except OSError:
            return False

    def fetch(self, path):
        try:
            with urllib.request.urlopen(f"http://127.0.0.1:{self.port}{path}", timeout=20) as r:
                return r.status, r.read()
        except urllib.error.HTTPError as error:
            return error.code, error.read()
        except OSError as error:
            return None, str(error).encode()

    def test_both_servers_answer_alike(self):
        for path in REQUESTS:
            answers = {server.get(path)[2] for server in self.servers}
            self.assertEqual(len(answers), 1, path)
            status, body = self.fetch(path)
            self.assertEqual(status, 200, path)
            self.assertEqual(body, answers.pop(), path)

    def test_no_request_fails_when_one_server_is_killed_under_load(self):
        failures = []
        done = threading.Event()
        counts = [0]

        def load():
            k = 0
            while not done.is_set():
                path = REQUESTS[k % len(REQUESTS)]
                status, body = self.fetch(path)
                counts[0] += 1
                if status != 200:
                    failures.append((path, status, body[:200]))
                k += 1

        workers = [threading.Thread(target=load) for _ in range(8)]
        for worker in workers:
            worker.start()
        time.sleep(1.5)
        self.servers[0].process.kill()  # no warning: the worst case
        time.sleep(2.5)
        done.set()
        for worker in workers:
            worker.join(timeout=60)
        self.assertGreater(counts[0], 50)
        self.log.seek(0)
        self.assertEqual(failures[:3], [], "HAProxy said: " + self.log.read()[-3000:])
        self.assertEqual(self.servers[1].stop(), 0)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
