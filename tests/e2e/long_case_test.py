"""Cases of 100 years in script mode. The set-up, the factor displays, the plot
at a coarse interval and the given-times product work over 2000/01/01 to
2099/12/31 (876,600 hours); the same interval backwards gives products with no
rows. (Q cannot be typed in script mode, so Q on such cases is tested with the
products themselves: tests/products/long_case_robustness_test.cpp.)"""

import os
import shutil
import sys
import unittest

import tidescript as ts

PROGRAM = None
NUMBER_NAMES = ("NAN", "INF", "%")


def shows_number_names(snapshot):
    return [r for r in snapshot.rows if any(n in r for n in NUMBER_NAMES)]


class HundredYears(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = ts.make_workdir()
        keys = ("  " + ts.lines("BOSTON.TXT", "2000/01/01", "2099/12/31", "Y", "N", "N") + " "
                + ts.lines("N", "N")                      # no highs and lows, no hourly table
                + ts.lines("Y", "N", "1000") + " "        # plot at 1000 hours, continue key
                + ts.lines("Y", "N", "2000/01/01/00:00", "2050/06/15/12:00", "2099/12/31/23:00",
                           "2100/01/01/23:59", "2100/01/02/00:00", "1999/12/31/23:59", "Q")
                + ts.lines("N"))
        cls.result = ts.run(PROGRAM, keys, cls.work)
        shutil.rmtree(cls.work, ignore_errors=True)

    def test_ends_normally(self):
        self.assertEqual(self.result.status, 0, self.result.stderr)

    def test_elements_are_taken_at_the_start_and_the_middle(self):
        # Start 2451544.5; stop 2100/01/01 = 2451544.5 + 36525; middle their mean.
        s = self.result.containing("ELEMENTS EVALUATED AT START")
        self.assertIn("JD   2451544.50", s.row(3))
        self.assertIn("JD   2469807.00", s.row(10))
        self.assertEqual(shows_number_names(s), [])

    def test_constituent_factors_are_finite(self):
        s = self.result.containing("(OO)1")
        self.assertEqual(shows_number_names(s), [])

    def test_plot_runs_to_the_end_of_the_hundred_years(self):
        # Rows at 1000-hour intervals start at 1500, 3500, ..., 875500 hours: 438
        # rows, then the bottom frame and the continue prompt.
        s = self.result.find(lambda s: s.at(25, 27, "HIT ANY KEY TO CONTINUE.")
                             and any("\u2514" in r for r in s.rows))
        frame = [i for i, r in enumerate(s.rows) if "\u2514" in r]
        self.assertEqual(len(frame), 1, s)
        self.assertEqual(s.rows[frame[0]][8], "\u2514", s)

    def test_given_times_cover_the_whole_interval_and_the_day_after(self):
        s = self.result.containing("DATE/TIME = Q")
        accepted = [r for r in s.rows if r.startswith("DATE/TIME = 2") and len(r) > 40]
        self.assertEqual([r[12:28] for r in accepted],
                         ["2000/01/01/00:00", "2050/06/15/12:00", "2099/12/31/23:00",
                          "2100/01/01/23:59"], s)
        for r in accepted:
            height = float(r[35:41])
            self.assertLess(abs(height), 20, r)  # Boston's range, far from any overflow
        self.assertEqual(sum(r == "DATE NOT WITHIN START/END INTERVAL" for r in s.rows), 2, s)
        self.assertEqual(shows_number_names(s), [])


class HundredYearsBackwards(unittest.TestCase):
    """The ending date 100 years before the start: -876,576 hours, no rows."""

    @classmethod
    def setUpClass(cls):
        cls.work = ts.make_workdir()
        keys = ("  " + ts.lines("SEATTLE.TXT", "2099/12/31", "2000/01/01", "N")
                + ts.lines("Y", "N") + " "          # highs and lows
                + ts.lines("Y", "N") + " "          # hourly table
                + ts.lines("Y", "N", "1") + " "     # plot at one hour
                + ts.lines("N", "N"))
        cls.result = ts.run(PROGRAM, keys, cls.work)
        shutil.rmtree(cls.work, ignore_errors=True)

    def test_ends_normally(self):
        self.assertEqual(self.result.status, 0, self.result.stderr)

    def test_each_product_ends_at_once(self):
        ends = [s for s in self.result.snapshots if s.at(25, 27, "HIT ANY KEY TO CONTINUE.")]
        self.assertEqual(len(ends), 3)
        highs, hourly, plot = ends
        self.assertIn("HIGHS AND LOWS IN FEET.", "\n".join(highs.rows))
        self.assertIn("HOURLY HEIGHTS IN FEET.", "\n".join(hourly.rows))
        # The plot: label row, top frame and at once the bottom frame.
        top = next(i for i, r in enumerate(plot.rows) if "\u250c" in r)
        self.assertEqual(plot.rows[top + 1][8], "\u2514", plot)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
