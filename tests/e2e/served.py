"""Starts `tidepred serve` on a free loopback port for a test, and stops it."""

import os
import re
import signal
import subprocess
import time
import urllib.error
import urllib.request

LISTENING = re.compile(r"listening on http://([0-9.]+):(\d+)/")


class Server:
    """A running `tidepred serve`; `url(path)` addresses it."""

    def __init__(self, program, *options, address="127.0.0.1", env=None, cwd=None):
        environment = dict(os.environ if env is None else env)
        self.process = subprocess.Popen(
            [program, "serve", "--listen", f"{address}:0", *options],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            env=environment, cwd=cwd)
        line = self.process.stderr.readline().decode("utf-8", "replace")
        match = LISTENING.search(line)
        if not match:
            self.process.kill()
            rest = self.process.communicate(timeout=10)[1].decode("utf-8", "replace")
            raise AssertionError(f"tidepred serve did not say where it listens: {line!r} {rest!r}")
        self.host = match.group(1)
        self.port = int(match.group(2))
        self.line = line

    def url(self, path):
        return f"http://{self.host}:{self.port}{path}"

    def get(self, path, headers=None, timeout=30):
        """(status, headers, body bytes) of a GET."""
        request = urllib.request.Request(self.url(path), headers=headers or {})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                return response.status, dict(response.headers), response.read()
        except urllib.error.HTTPError as error:
            return error.code, dict(error.headers), error.read()

    def resident_kib(self):
        with open(f"/proc/{self.process.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def stop(self, sig=signal.SIGTERM, timeout=30):
        """Sends `sig` and returns the exit status."""
        if self.process.poll() is None:
            self.process.send_signal(sig)
        try:
            return self.process.wait(timeout=timeout)
        finally:
            self.process.stdout.close()
            self.process.stderr.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=30)
        for stream in (self.process.stdout, self.process.stderr):
            if not stream.closed:
                stream.close()


def wait_until(predicate, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(0.05)
    return predicate()
