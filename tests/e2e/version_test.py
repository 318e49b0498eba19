"""One version, that of project(tidepred VERSION ...) in CMakeLists.txt: every
user program's --version, the manual pages' title lines and the newest entry of
CHANGELOG.md show it."""

import os
import re
import subprocess
import sys
import unittest

import tidescript as ts

PROGRAM = None


def project_version():
    with open(os.path.join(ts.SOURCE_DIR, "CMakeLists.txt")) as f:
        return re.search(r"^project\(tidepred VERSION (\d+\.\d+(?:\.\d+)*)\b", f.read(),
                         re.M).group(1)


class OneVersion(unittest.TestCase):
    def test_every_program_says_the_project_version(self):
        version = project_version()
        for name in ("tidepred", "tidepred-station", "tidepred-print"):
            with self.subTest(program=name):
                done = subprocess.run([os.path.join(os.path.dirname(PROGRAM), name), "--version"],
                                      capture_output=True, text=True, timeout=60)
                self.assertEqual((done.returncode, done.stdout), (0, f"{name} {version}\n"))

    def test_the_manual_pages_name_it(self):
        version = project_version()
        folder = os.path.join(ts.SOURCE_DIR, "man")
        for page in sorted(os.listdir(folder)):
            with self.subTest(page=page), open(os.path.join(folder, page)) as f:
                title = f.readline()
                self.assertRegex(title, r'^\.TH \S+ 1 "[^"]*" "tidepred ' + re.escape(version) + '"')

    def test_the_changelog_starts_with_it(self):
        with open(os.path.join(ts.SOURCE_DIR, "CHANGELOG.md")) as f:
            versions = re.findall(r"^## \[([^\]]+)\] - (\S+)", f.read(), re.M)
        self.assertEqual(versions[0][0], project_version())
        # Newest first, each entry dated or still unreleased.
        self.assertEqual(versions, sorted(versions, key=lambda v: [int(n) for n in
                                                                   v[0].split(".")], reverse=True))
        for _, date in versions:
            self.assertRegex(date, r"^(\d{4}-\d\d-\d\d|Unreleased)$")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
