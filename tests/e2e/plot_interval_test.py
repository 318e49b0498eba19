"""Script mode: a plot interval that is empty, 0 or negative is refused at its
prompt ("?Redo from start", the prompt again) like one that is not a number,
so that the plot cannot run for ever where no Q can be typed; a printed plot
then holds the rows of the interval finally given."""

import shutil
import sys
import unittest

import tidescript as ts

PROGRAM = None
PROMPT = "TIME INTERVAL IN HOURS (HH.HH) ="
REFUSED = ["", "0", "-1", "-0.25", "0.0E3", " - 2"]


def plot_case(intervals):
    """Seattle over one day: no factors, no highs and lows, no hourly table,
    the plot printed with the intervals typed in turn, then no more."""
    return ("  " + ts.lines("SEATTLE.TXT", "2024/06/01", "2024/06/01", "N", "N", "N", "Y", "Y")
            + ts.lines(*intervals) + " " + ts.lines("N", "N"))


class PlotInterval(unittest.TestCase):
    def setUp(self):
        self.work = ts.make_workdir()

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def test_empty_zero_and_negative_intervals_are_refused_until_a_good_one(self):
        result = ts.run(PROGRAM, plot_case(REFUSED + ["2"]), self.work, timeout=60)
        self.assertEqual(result.status, 0, result.stderr)
        interval_screens = [s for s in result.snapshots
                            if s.row(s.cursor[0]).startswith(PROMPT)]
        self.assertEqual(len(interval_screens), len(REFUSED) + 1)
        last = interval_screens[-1]
        self.assertEqual(sum(r == "?Redo from start" for r in last.rows), len(REFUSED))
        # Two points a row at 2 hours over 24 hours: rows centred on 4, 8, ... 24
        # between the top frame (code 218 in column 9) and the bottom one (192).
        lines = result.printed.split(b"\r\n")
        top = next(i for i, line in enumerate(lines) if line[8:9] == b"\xda")
        bottom = next(i for i, line in enumerate(lines) if line[8:9] == b"\xc0")
        self.assertEqual(bottom - top - 1, 6)
        self.assertEqual(lines[bottom - 1][:5], b"06/02")
        self.assertEqual(result.printed.count(b"\x0c"), 1)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
