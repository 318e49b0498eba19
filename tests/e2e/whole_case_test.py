"""A whole case in script mode with all four products printing, for a height and a
current station: where each product's first rows land on the screen, and the printer
file's sections, control sequences and form feeds."""

import os
import sys
import unittest

import tidescript as ts

PROGRAM = None


def all_products(station, start, end, entries):
    keys = "  " + ts.lines(station, start, end, "N")
    keys += ts.lines("Y", "Y") + " "           # highs and lows, printed, continue key
    keys += ts.lines("Y", "Y") + " "           # hourly table, printed, continue key
    keys += ts.lines("Y", "Y", "1") + " "      # plot at 1 hour, printed, continue key
    keys += ts.lines("Y", "Y", *entries, "Q")  # given times, printed, ended with Q
    return keys + ts.lines("N")


def printed_text(result):
    return result.printed.decode("cp437")


class HeightStationCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = ts.make_workdir()
        cls.result = ts.run(PROGRAM, all_products(
            "BOSTON.TXT", "2024/06/01", "2024/06/01",
            ["2024/06/01/12:30", "2024/06/03/00:00", "2024/06/02/23:00"]), cls.work)

    def test_ends_normally(self):
        self.assertEqual(self.result.status, 0, self.result.stderr)

    def test_first_rows_of_each_product_on_the_screen(self):
        r = self.result
        highs = r.containing("HIGHS AND LOWS IN FEET.")
        self.assertEqual(highs.row(9)[:10], "YEAR MO DA")
        self.assertEqual(highs.row(11)[:10], "2024/06/01")
        self.assertTrue(highs.at(25, 27, "HIT ANY KEY TO CONTINUE."), highs)
        hourly = r.containing("HOURLY HEIGHTS IN FEET.")
        self.assertTrue(hourly.at(13, 18, "18 HRS"), hourly)
        self.assertEqual(hourly.row(15)[:10], "2024/06/01")
        plot = r.find(lambda s: "\u250c" in s.row(10))  # top frame row under the label row
        self.assertEqual(plot.row(9)[:4], "2024")
        self.assertEqual(plot.row(10)[:5], "06/01")
        self.assertEqual(plot.row(10)[8], "\u250c")
        given = r.find(lambda s: s.cursor == (12, 13))
        self.assertEqual(given.row(12), "DATE/TIME =")
        self.assertTrue(given.at(10, 13, "YYYY/MM/DD/HH:MM.MM"), given)

    def test_rejected_entry_leaves_its_message_and_nothing_on_paper(self):
        self.result.containing("DATE NOT WITHIN START/END INTERVAL")
        printed = printed_text(self.result)
        self.assertNotIn("2024/06/03/00:00", printed)
        self.assertIn("DATE/TIME = 2024/06/01/12:30", printed)
        self.assertIn("DATE/TIME = 2024/06/02/23:00", printed)  # the day after the end is accepted

    def test_printer_file_sections_in_order(self):
        printed = printed_text(self.result)
        sections = printed.split("\x0c\r\n")
        self.assertEqual(len(sections), 5, sections[-1][:200])  # four products, each ended by a form feed
        self.assertEqual(sections[-1], "")
        self.assertTrue(sections[0].startswith(" " * 19 + "TIDE PREDICTION PROGRAM"))
        self.assertIn("HIGHS AND LOWS IN FEET.\r\n", sections[0])
        self.assertTrue(sections[1].startswith("TIDE PREDICTION PROGRAM     2026-12-22\r\n"))
        self.assertIn("HOURLY HEIGHTS IN FEET.\r\n", sections[1])
        self.assertTrue(sections[1].endswith("\r\n2024/06/02"), sections[1][-40:])
        self.assertTrue(sections[2].startswith("\x1bt\x01\r\n\x1bO\r\nTIDE PREDICTION PROGRAM"))
        self.assertIn("\u2514", sections[2])  # the bottom frame row
        self.assertIn("HEIGHTS IN FEET.\r\n", sections[3])

    def test_every_printed_line_fits_80_columns(self):
        for line in printed_text(self.result).split("\r\n"):
            self.assertLessEqual(len(line.lstrip("\x0c")), 80, line)


class CurrentStationCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = ts.make_workdir()
        cls.result = ts.run(PROGRAM, all_products("CHASHARB.TXT", "2026/12/15", "2026/12/15",
                                                  ["2026/12/15/08:55"]), cls.work)

    def test_ends_normally(self):
        self.assertEqual(self.result.status, 0, self.result.stderr)

    def test_current_captions_and_azimuths(self):
        r = self.result
        highs = r.containing("FLOOD(+) AND EBB(-) IN KNOTS.")
        self.assertTrue(highs.at(9, 1, "AZIMUTH AT FLOOD =") and highs.at(9, 43, " AT EBB ="), highs)
        self.assertEqual(highs.row(11)[:10], "YEAR MO DA")
        self.assertEqual(highs.row(13)[:10], "2026/12/15")
        hourly = r.containing("HOURLY CURRENTS IN KNOTS.")
        self.assertEqual(hourly.row(17)[:10], "2026/12/15")
        plot = r.find(lambda s: any("\u250c" in row for row in s.rows))
        frame = next(n for n in range(1, 26) if "\u250c" in plot.row(n))
        self.assertEqual(plot.row(frame - 1)[:4], "2026")  # the label row right above
        self.assertEqual(plot.row(frame)[:5], "12/15")
        given = r.find(lambda s: s.cursor == (13, 13))
        self.assertEqual(given.row(13), "DATE/TIME =")
        printed = printed_text(r)
        self.assertIn("FLOOD (+) AND EBB (-) IN KNOTS.\r\n", printed)

    def test_maximum_flood_of_the_fifteenth_is_listed_once(self):
        highs = self.result.containing("FLOOD(+) AND EBB(-) IN KNOTS.")
        day = highs.row(13)
        times = [day[i:i + 5] for i in range(15, len(day), 16)]
        self.assertEqual(len(times), len(set(times)), day)
        self.assertTrue(any(t.startswith("08:5") or t.startswith("09:0") for t in times), day)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
