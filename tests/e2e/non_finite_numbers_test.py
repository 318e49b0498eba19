"""Station files with numbers that are not finite (1E999, -1E999, 1D400) or not
numbers at all (INF, NAN) are refused with the file's bad-number message naming
the line; after a key the station screen comes again and a good file is used.
Numbers too small to hold read as 0, and large finite ones are kept."""

import os
import shutil
import sys
import unittest

import tidescript as ts

PROGRAM = None

BOSTON_LINES = open(os.path.join(ts.STATIONS_DIR, "BOSTON.TXT"), "rb").read().split(b"\r\n")


def boston_with(line, text):
    """Boston's file with one line (1-based) replaced."""
    lines = list(BOSTON_LINES)
    lines[line - 1] = text
    return b"\r\n".join(lines)


# File name, content, the line the message names.
REFUSED = [
    ("ZOVER.TXT", boston_with(2, b"1E999,0"), 2),
    ("AZNEG.TXT", boston_with(1, b"0.0,-1E999"), 1),
    ("EPOCHD.TXT", boston_with(10, b"0.020,1D400"), 10),
    ("AMPINF.TXT", boston_with(7, b"INF,229.61"), 7),
    ("AMPNAN.TXT", boston_with(39, b"NAN,0"), 39),
    # All 79 items on one line: the message names that line.
    ("ONELINE.TXT", b",".join(BOSTON_LINES[:5]).replace(b"0.682", b"6.82E+999")
     + b"\r\n" + b"\r\n".join(BOSTON_LINES[5:]), 1),
]

MESSAGE = "BAD NUMBER IN LINE {} OF FILE - HIT ANY KEY TO CONTINUE"


class NonFiniteNumbers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = ts.make_workdir()
        for name, content, _ in REFUSED:
            with open(os.path.join(cls.work, name), "wb") as f:
                f.write(content)
        with open(os.path.join(cls.work, "TINYHUGE.TXT"), "wb") as f:
            f.write(boston_with(3, b"1E-999,1E308"))
        keys = "  "
        for name, _, _ in REFUSED:
            keys += ts.lines(name) + " "  # the refusal, then any key
        keys += ts.lines("TINYHUGE.TXT", "2024/06/01", "2024/06/01", "N", "N", "N", "N", "N", "Y")
        keys += ts.lines("BOSTON.TXT", "2024/06/01", "2024/06/01", "N", "N", "N", "N", "N", "N")
        cls.result = ts.run(PROGRAM, keys, cls.work)
        shutil.rmtree(cls.work, ignore_errors=True)

    def test_ends_normally(self):
        self.assertEqual(self.result.status, 0, self.result.stderr)

    def test_each_file_is_refused_with_its_line(self):
        for name, _, line in REFUSED:
            with self.subTest(file=name):
                s = self.result.find(lambda s, n=name: any(r == f"DATA FILE NAME = {n}"
                                                           for r in s.rows)
                                     and any(r.startswith("BAD NUMBER") for r in s.rows))
                at = next(i for i, r in enumerate(s.rows) if r == f"DATA FILE NAME = {name}")
                self.assertEqual(s.rows[at + 1], MESSAGE.format(line), s)
                self.assertEqual(s.cursor, (at + 3, 1), s)  # waiting for the key

    def test_station_screen_comes_again_after_each_refusal(self):
        # One station screen for each refused file, one for each good file.
        screens = [s for s in self.result.snapshots
                   if s.row(12) == "DATA FILE NAME =" and s.cursor == (12, 18)]
        self.assertEqual(len(screens), len(REFUSED) + 2)

    def test_tiny_and_huge_finite_numbers_are_kept(self):
        # 1E-999 reads as 0 and 1E308 is finite: the file loads and its case runs.
        self.assertTrue(any("DATA FILE NAME = TINYHUGE.TXT" in r
                            for s in self.result.snapshots for r in s.rows))
        self.result.containing("COMPUTE HIGHS AND LOWS (Y/N) ?")
        self.assertFalse(any(r == MESSAGE.format(3) for s in self.result.snapshots for r in s.rows))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
