"""tidepred in tmux windows of 80 columns and 12 to 24 rows: the window shows
the rows of the 80 x 25 screen that hold the cursor, as many above it as fit,
and moves with the cursor; at 25 rows and more nothing changes."""

import unittest

import tidescript as ts
import tmuxterm as tt

PROGRAM = None
CONTINUE = "HIT ANY KEY TO CONTINUE."
TITLE = "TIDE PREDICTION PROGRAM"


def start(height, width=80):
    return tt.Terminal(tt.quote(PROGRAM), tt.make_workdir(), width, height)


class WindowFollowsTheCursor(unittest.TestCase):
    def test_a_prompt_on_row_25_shows_rows_2_to_25_in_24_rows(self):
        with start(24) as term:
            # The title screen's prompt is on row 25, column 28 of the screen.
            term.wait_for(CONTINUE, row=24, column=28)
            term.wait_for_cursor(24, 28 + len(CONTINUE))
            self.assertNotIn("PLEASE ENLARGE", "\n".join(term.rows()))
            title = term.rows()
            term.type(" ")
            term.wait_for("NOTICE", row=1, column=35)  # row 2 of the screen
            term.type(" ")
            # The station screen's cursor is on row 12: the top is shown.
            term.wait_for("DATA FILE NAME = ", row=12, column=1)
            term.wait_for(TITLE, row=1, column=20)
            self.assertNotEqual(title, term.rows())

    def test_twelve_rows_show_the_rows_up_to_the_cursor(self):
        with start(12) as term:
            term.wait_for(CONTINUE, row=12, column=28)
            term.type(" ")
            term.wait_for(CONTINUE, row=12, column=28)
            term.type(" ")
            term.wait_for("DATA FILE NAME = ", row=12, column=1)
            term.wait_for(TITLE, row=1, column=20)
            term.answer("BOSTON.TXT")
            # Screen rows 3 to 14 now: the date question on the last row.
            term.wait_for("STARTING DATE (YYYY/MM/DD) = ", row=12, column=1)
            term.wait_for("DATA FILE NAME = BOSTON.TXT", row=10, column=1)
            self.assertNotIn(TITLE, "\n".join(term.rows()))
            term.wait_for_cursor(12, 30)
            term.answer("2026/12/01")
            term.wait_for("ENDING   DATE (YYYY/MM/DD) = ", row=12, column=1)
            term.wait_for("STARTING DATE (YYYY/MM/DD) = 2026/12/01", row=10, column=1)

    def test_a_listing_shows_cell_for_cell_the_rows_that_script_mode_has_above_the_cursor(self):
        steps = (("DATA FILE NAME = ", "BOSTON.TXT"),
                 ("STARTING DATE (YYYY/MM/DD) = ", "2026/12/01"),
                 ("ENDING   DATE (YYYY/MM/DD) = ", "2026/12/31"),
                 ("DISPLAY ASTRONOMICAL FACTORS (Y/N) ? ", "N"),
                 ("COMPUTE HIGHS AND LOWS (Y/N) ?  ", "Y"),
                 ("PRINT   HIGHS AND LOWS (Y/N) ?  ", "N"))
        script = ts.run(PROGRAM, "  " + ts.lines(*[a for _, a in steps]), ts.make_workdir())
        screen = next(s for s in script.snapshots if s.at(25, 27, CONTINUE))
        with start(24) as term:
            term.wait_for(CONTINUE, row=24, column=28)
            term.type(" ")
            term.wait_for("NOTICE", row=1, column=35)
            term.type(" ")
            for prompt, answer in steps:
                term.wait_for(prompt)
                term.answer(answer)
            term.wait_for(CONTINUE, row=24, column=27)
            term.wait_until(lambda: term.rows() == screen.rows[1:25],
                            "rows 2 to 25 of the script's screen:\n" + str(screen))
            for height, top in ((12, 14), (20, 6), (24, 2)):
                term.resize(80, height)
                term.wait_until(lambda: term.rows() == screen.rows[top - 1:25],
                                f"rows {top} to 25 in {height} rows")

    def test_growing_to_25_rows_shows_the_whole_screen_again(self):
        with start(24) as term:
            term.wait_for(CONTINUE, row=24, column=28)
            term.resize(80, 25)
            term.wait_for(CONTINUE, row=25, column=28)
            term.wait_for("╔", row=1, column=5)
            term.resize(80, 18)
            term.wait_for(CONTINUE, row=18, column=28)
            term.resize(100, 30)
            term.wait_for(CONTINUE, row=27, column=38)  # centred: 2 rows, 10 columns in


if __name__ == "__main__":
    PROGRAM = tt.start_run(240)
    unittest.main()
