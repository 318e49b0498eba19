"""The fuzz targets that read files make a scratch folder in $TMPDIR (or
/tmp) and remove it when they end: a replay of a committed corpus leaves
nothing behind in a fresh temporary folder, and a TMPDIR where no folder can
be made is a failure of the target (so the folder really is made there)."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None
TARGETS = ("station_file", "station_list")
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def replay(name, tmpdir):
    binary = os.path.join(os.path.dirname(PROGRAM), "fuzz", name + "_fuzz_replay")
    corpus = os.path.join(SOURCE, "fuzz", "corpus", name)
    env = dict(os.environ, TMPDIR=tmpdir)
    return subprocess.run([binary, corpus], env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=120)


class ScratchFolders(unittest.TestCase):
    def setUp(self):
        if not os.path.exists(os.path.join(os.path.dirname(PROGRAM), "fuzz")):
            self.skipTest("no fuzz replays in this build")
        self.work = tempfile.mkdtemp(prefix="tide-scratch-test-")
        self.addCleanup(shutil.rmtree, self.work, True)

    def test_a_replay_leaves_no_scratch_folder(self):
        for name in TARGETS:
            with self.subTest(name):
                result = replay(name, self.work)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(os.listdir(self.work), [])

    def test_the_scratch_folder_is_made_in_tmpdir(self):
        not_a_folder = os.path.join(self.work, "plain-file")
        with open(not_a_folder, "w"):
            pass
        for name in TARGETS:
            with self.subTest(name):
                result = replay(name, not_a_folder)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(b"cannot make a scratch folder", result.stderr)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
