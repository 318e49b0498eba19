"""tidepred-station add updates a folder safely: two adds at the same moment
both get their line in the list; an add killed on the way leaves the list
whole (the old one or the new one) and no temporary file once the next add
has run; the list and station files keep their permissions, and a list that
is a symbolic link stays one, its target updated; a file-size limit is a
one-line failure that leaves the folder as it was."""

import os
import random
import resource
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

import tidescript as ts

PROGRAM = None
CATALOGUE = os.path.join(ts.STATIONS_DIR, "catalogue.csv")
BOSTON, SEATTLE = "noaa/8443970", "noaa/9447130"
LIST = "STALIST.T&C"


def station_tool():
    return os.path.join(os.path.dirname(PROGRAM), "tidepred-station")


def add_command(folder, *ids):
    return [station_tool(), "add", *ids, "--dir", folder, "--catalogue", CATALOGUE]


def add(folder, *ids, **kwargs):
    return subprocess.run(add_command(folder, *ids), stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=120, **kwargs)


def list_lines(folder):
    with open(os.path.join(folder, LIST), "rb") as f:
        return f.read().split(b"\r\n")[:-1]


def left_temporaries(folder):
    return [name for name in os.listdir(folder) if name.startswith(".")]


class Folder(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tide-add-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)


class AtTheSameMoment(Folder):
    def test_two_adds_into_one_folder_both_keep_their_line(self):
        for pair in range(20):
            folder = os.path.join(self.folder, str(pair))
            os.mkdir(folder)
            runs = [subprocess.Popen(add_command(folder, id), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE) for id in (BOSTON, SEATTLE)]
            for run in runs:
                self.assertEqual(run.wait(timeout=120), 0, run.stderr.read())
                run.stderr.close()
            lines = list_lines(folder)
            self.assertEqual(sorted(line.split()[-1] for line in lines),
                             [b"BOSTON.TXT", b"SEATTLE.TXT"], f"pair {pair}: {lines}")
            self.assertEqual(sorted(os.listdir(folder)), ["BOSTON.TXT", "SEATTLE.TXT", LIST])


class Killed(Folder):
    def test_a_killed_add_leaves_a_whole_list_and_the_next_add_removes_its_temporaries(self):
        self.assertEqual(add(self.folder, BOSTON).returncode, 0)
        before = list_lines(self.folder)
        rng = random.Random(22)
        for _ in range(30):
            run = subprocess.Popen(add_command(self.folder, SEATTLE), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
            time.sleep(rng.uniform(0, 0.4))
            run.kill()
            run.wait(timeout=60)
            self.assertIn(len(list_lines(self.folder)), (1, 2))
            self.assertEqual(list_lines(self.folder)[0], before[0])
        done = add(self.folder, SEATTLE)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(len(list_lines(self.folder)), 2)
        self.assertEqual(left_temporaries(self.folder), [])

    def test_the_next_add_removes_what_a_killed_one_left_and_nothing_else(self):
        # A process that has ended, and one that is still running (this one).
        ended = subprocess.Popen(["true"])
        ended.wait()
        left = [f".{LIST}.tidepred-{ended.pid}-a1B2c3", f".BOSTON.TXT.tidepred-{ended.pid}-x9Y8z7"]
        kept = [f".{LIST}.tidepred-{os.getpid()}-q1W2e3", ".hidden", "NOTES.tidepred-1-abcdef"]
        for name in left + kept:
            with open(self.path(name), "wb") as f:
                f.write(b"")
        self.assertEqual(add(self.folder, SEATTLE).returncode, 0)
        self.assertEqual(sorted(left_temporaries(self.folder)), sorted(kept[:2]))
        self.assertTrue(os.path.exists(self.path(kept[2])))


class KeptAsTheyWere(Folder):
    def test_the_list_and_a_station_file_keep_their_permissions(self):
        self.assertEqual(add(self.folder, BOSTON).returncode, 0)
        os.chmod(self.path(LIST), 0o600)
        os.chmod(self.path("BOSTON.TXT"), 0o640)
        self.assertEqual(add(self.folder, BOSTON, SEATTLE).returncode, 0)
        modes = {name: stat.S_IMODE(os.stat(self.path(name)).st_mode)
                 for name in (LIST, "BOSTON.TXT")}
        self.assertEqual(modes, {LIST: 0o600, "BOSTON.TXT": 0o640})

    def test_a_list_that_is_a_link_stays_one_and_its_target_is_updated(self):
        shared = os.path.join(self.folder, "shared")
        work = os.path.join(self.folder, "work")
        os.mkdir(shared)
        os.mkdir(work)
        self.assertEqual(add(shared, BOSTON).returncode, 0)
        os.symlink(os.path.join("..", "shared", LIST), os.path.join(work, LIST))
        self.assertEqual(add(work, SEATTLE).returncode, 0)
        self.assertTrue(os.path.islink(os.path.join(work, LIST)))
        self.assertEqual([line.split()[-1] for line in list_lines(shared)],
                         [b"BOSTON.TXT", b"SEATTLE.TXT"])
        self.assertEqual(sorted(os.listdir(shared)), ["BOSTON.TXT", LIST])

    def test_a_file_size_limit_is_one_line_and_leaves_the_folder_as_it_was(self):
        self.assertEqual(add(self.folder, BOSTON).returncode, 0)
        files = {name: open(self.path(name), "rb").read() for name in os.listdir(self.folder)}

        def limit():
            resource.setrlimit(resource.RLIMIT_FSIZE, (400, 400))
        done = add(self.folder, SEATTLE, preexec_fn=limit)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.decode(),
                         f"{self.path('SEATTLE.TXT')}: cannot be written (File too large)\n")
        self.assertEqual({name: open(self.path(name), "rb").read()
                          for name in os.listdir(self.folder)}, files)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
