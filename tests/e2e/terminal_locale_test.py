"""The terminal front end in a locale whose decimal separator is a comma
(de_DE.UTF-8, generated for the test): numbers are still written and read
with a decimal point. Found while fuzzing the number formats: the terminal
takes the user's locale for its characters, and the numbers of the elements
screen came out as "3,5.8831581500941" and "6.,997618505472201D+01".
Skipped where tmux, localedef or the locale's source is missing."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts
import tmuxterm as tt

PROGRAM = None
LOCALE = "de_DE.UTF-8"
ANSWERS = [" ", " ", "BOSTON.TXT\r", "2024/06/01\r", "2024/06/01\r", "Y\r"]


def make_locale():
    """A folder for LOCPATH holding de_DE.UTF-8, or None where it cannot be made."""
    localedef = shutil.which("localedef")
    if localedef is None or not os.path.exists("/usr/share/i18n/locales/de_DE"):
        return None
    folder = tempfile.mkdtemp(prefix="tide-locale-")
    made = subprocess.run([localedef, "-i", "de_DE", "-f", "UTF-8",
                           os.path.join(folder, LOCALE)], capture_output=True, timeout=120)
    if made.returncode not in (0, 1) or not os.path.isdir(os.path.join(folder, LOCALE)):
        shutil.rmtree(folder, ignore_errors=True)
        return None
    return folder


class CommaLocale(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        tt.skip_without_tmux()
        cls.locales = make_locale()
        if cls.locales is None:
            raise unittest.SkipTest("cannot make the de_DE.UTF-8 locale here")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.locales, ignore_errors=True)

    def test_elements_screen_shows_decimal_points(self):
        work = ts.make_workdir()
        self.addCleanup(shutil.rmtree, work, True)
        script = ts.run(PROGRAM, "".join(ANSWERS), work)
        expected = script.containing("MEAN LONGITUDE OF MOON")
        with tt.Terminal(PROGRAM, work,
                         env={"LOCPATH": self.locales, "LANG": LOCALE, "LC_ALL": LOCALE}) as term:
            for answer in ANSWERS:
                term.type(answer.rstrip("\r"))
                if answer.endswith("\r"):
                    term.press("Enter")
            term.wait_for("PRINT UPDATED ELEMENTS (Y/N) ?")
            rows = term.rows()
        moon = next(r for r in rows if "MEAN LONGITUDE OF MOON" in r)
        self.assertNotIn(",", moon)
        self.assertEqual(moon.strip(), expected.row(5).strip())


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
