"""man/tidepred-station.1 and tidepred-station --help name the same commands and options."""

import os
import re
import subprocess
import sys
import unittest

import tidescript as ts

PROGRAM = None
OPTION = re.compile(r"(?<![\w-])--[a-z][a-z0-9-]*")


def station_tool():
    build = os.environ.get("TIDE_BUILD_DIR", os.path.dirname(PROGRAM))
    return os.path.join(build, "tidepred-station")


class Manual(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        done = subprocess.run([station_tool(), "--help"], stdout=subprocess.PIPE, timeout=30)
        assert done.returncode == 0
        cls.help = done.stdout.decode()
        with open(os.path.join(ts.SOURCE_DIR, "man", "tidepred-station.1")) as f:
            # The page writes a minus as \- and may join words with \fB..\fR.
            cls.page = re.sub(r"\\f[BIRP]", "", f.read().replace("\\-", "-"))

    def test_every_option_is_on_both(self):
        in_help, in_page = set(OPTION.findall(self.help)), set(OPTION.findall(self.page))
        self.assertGreater(len(in_help), 15)
        self.assertEqual(in_help, in_page)

    def test_every_command_has_its_section(self):
        for command in ("import", "check", "list", "find", "add"):
            self.assertIn(f"tidepred-station {command}", self.help)
            self.assertRegex(self.page, rf"\.BI? {command}\b")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
