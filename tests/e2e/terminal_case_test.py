"""A whole case in a real terminal (tmux), at 80 x 25, at a larger size and in
windows of 24 and 12 rows (which show the screen's rows up to the cursor):
title and notice screens, a station, dates, the factor displays, every product
with printing on, another case and the end. At every wait the pane must show,
cell for cell and at the screen's offset, what script mode shows at the same
point, in bright yellow on blue; the printed bytes must be the same too. And Q
typed during a long hourly table stops it at once."""

import os
import unittest

import tidescript as ts
import tmuxterm as tt

PROGRAM = None
CONTINUE = "HIT ANY KEY TO CONTINUE."
QUIT_HINT = "TYPE 'Q' TO QUIT."

# What is typed at each wait of the program, in order: one key at a key wait,
# a line ended by CR at a line input.
WHOLE_CASE = [
    " ", " ",                                    # title and notice screens
    "BOSTON.TXT\r", "2024/06/01\r", "2024/06/03\r",
    "Y\r", "Y\r", "Y\r", " ",                    # factors: elements, constituent table
    "Y\r", "Y\r", " ",                           # highs and lows, printed
    "Y\r", "Y\r", " ",                           # hourly heights, printed
    "Y\r", "Y\r", "1\r", " ",                    # plot at 1 hour, printed
    "Y\r", "Y\r", "2024/06/01/12:00\r", "Q\r",   # given times, printed
    "Y\r",                                       # another case
    "SEATTLE.TXT\r", "2024/06/01\r", "2024/06/01\r", "N\r", "N\r", "N\r", "N\r", "N\r",
    "N\r",                                       # no more cases
]


def script_screens(answers):
    """The snapshots and printed bytes of the same answers in script mode."""
    run = ts.run(PROGRAM, "".join(answers), ts.make_workdir())
    if run.status != 0:
        raise AssertionError(f"script mode ended with {run.status}: {run.stderr}")
    return run.snapshots, run.printed


def placed(rows, top, left):
    """Snapshot rows as the pane shows them with the screen at an offset."""
    pane = [""] * top + [(" " * left + r).rstrip() if r else "" for r in rows]
    return pane


class WholeCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.expected, cls.expected_print = script_screens(WHOLE_CASE)
        assert len(cls.expected) == len(WHOLE_CASE) + 1, len(cls.expected)

    def run_case(self, width, height):
        top, left = max(0, (height - 25) // 2), (width - 80) // 2
        work = tt.make_workdir()
        line = "sh -c " + tt.quote(tt.quote(PROGRAM) + '; echo "STATUS $?"; exec sleep 300')
        with tt.Terminal(line, work, width, height) as term:
            for number, (snapshot, typed) in enumerate(zip(self.expected, WHOLE_CASE), 1):
                # Fewer than 25 rows show the screen's rows up to the cursor.
                first = min(max(snapshot.cursor[0] - height + 1, 1), 26 - height) \
                    if height < 25 else 1
                want = placed(snapshot.rows[first - 1:first - 1 + height], top, left)
                want += [""] * (height - len(want))
                cursor = (snapshot.cursor[0] - first + 1 + top, snapshot.cursor[1] + left)
                term.wait_until(lambda: term.rows() == want and term.cursor() == cursor,
                                f"screen {number} of script mode:\n{snapshot}")
                first = term.coloured_rows()[0]
                self.assertTrue(tt.bright_yellow_on_blue(first), f"screen {number}: {first!r}")
                if height >= 25:
                    self.check_landmarks(number, snapshot, term.rows(), top, left)
                if typed.endswith("\r"):
                    term.answer(typed[:-1])
                else:
                    term.type(typed)
            term.wait_for("STATUS 0", row=1, column=1)
            self.assertTrue(all(r == "" for r in term.rows()[1:]), term.screen_text())
        with open(os.path.join(work, "PRINTER.PRN"), "rb") as f:
            self.assertEqual(f.read(), self.expected_print)

    def check_landmarks(self, number, snapshot, rows, top, left):
        """The fixed places of the dialog, at the screen's offset in the pane."""
        def shown(text, row, column):
            return tt.at(rows, text, row + top, column + left)
        if snapshot.at(1, 20, "TIDE PREDICTION PROGRAM"):
            self.assertTrue(shown("TIDE PREDICTION PROGRAM", 1, 20), number)
            self.assertTrue(shown("2026-12-22", 1, 57), number)  # columns 57 to 66
        if any(CONTINUE in r for r in snapshot.rows):
            column = 28 if number <= 2 else 27
            self.assertTrue(shown(CONTINUE, 25, column), number)
        if snapshot.row(snapshot.cursor[0]).startswith("DATE/TIME ="):
            self.assertTrue(shown(QUIT_HINT, 25, 27), number)
        if snapshot.cursor == (25, 49):
            self.assertTrue(shown("DO ANOTHER CASE (Y/N) ? ", 25, 25), number)
        if any("├" in r for r in snapshot.rows):  # the plot
            plot = "".join(rows)
            for glyph in "┌┐└┘├┤┼─│":
                if glyph in "".join(snapshot.rows):
                    self.assertIn(glyph, plot, number)
            self.assertTrue(any(g in plot for g in "▀▄█"), number)

    def test_at_80_by_25(self):
        self.run_case(80, 25)

    def test_at_a_larger_size(self):
        self.run_case(104, 31)

    def test_in_windows_of_24_and_12_rows(self):
        self.run_case(80, 24)
        self.run_case(90, 12)


class QuitDuringALongTable(unittest.TestCase):
    # Ten years: the days that the program prints between the hint's showing
    # and the Q's arrival through tmux depend on the program's speed and the
    # machine's load, not on Q; the table is long enough that they stay far
    # below half of it.
    DAYS = 3653

    def test_q_stops_the_hourly_table_at_once(self):
        work = tt.make_workdir()
        with tt.Terminal(tt.quote(PROGRAM), work) as term:
            term.past_title_screens()
            term.answer_each((("DATA FILE NAME = ", "BOSTON.TXT"),
                                   ("STARTING DATE (YYYY/MM/DD) = ", "2023/01/01"),
                                   ("ENDING   DATE (YYYY/MM/DD) = ", "2032/12/31"),
                                   ("DISPLAY ASTRONOMICAL FACTORS (Y/N) ? ", "N"),
                                   ("COMPUTE HIGHS AND LOWS (Y/N) ?  ", "N"),
                                   ("COMPUTE HOURLY HEIGHTS (Y/N) ?  ", "Y"),
                                   ("PRINT HOURLY HEIGHTS (Y/N) ?  ", "Y")))
            term.wait_for(QUIT_HINT, row=25, column=27)
            term.type("Q")
            # No continue prompt: the next question comes at once.
            term.wait_for("PLOT HEIGHTS (Y/N) ?  ", row=4, column=1)
            with open(os.path.join(work, "PRINTER.PRN"), "rb") as f:
                printed = f.read()
            days = printed.count(b"\r\n20")  # one date label a day
            self.assertGreater(days, 0)
            self.assertLess(days, self.DAYS // 2, "the table ran on after Q")
            self.assertTrue(printed.endswith(b"\x0c\r\n"), printed[-40:])  # a form feed ends it


if __name__ == "__main__":
    PROGRAM = tt.start_run(400)
    unittest.main()
