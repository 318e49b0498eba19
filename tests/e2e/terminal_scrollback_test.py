"""Scrolling back in tmux: the rows that a listing pushes off the screen are
kept, and at key waits and line input PgUp / PgDn, Shift+Up / Shift+Down and
the mouse wheel move the view through them under a marker on the top row;
any other key brings back the live screen and then counts as usual."""

import unittest

import tmuxterm as tt

PROGRAM = None
CONTINUE = "HIT ANY KEY TO CONTINUE."
MARKER = "SCROLLED BACK"
HEADING = "HIGHS AND LOWS IN FEET."
FIRST_DAY = "2026/12/01     04:29   9.6"
LAST_DAY = "2027/01/01     05:54   9.6"


def month_of_highs_and_lows(height=25):
    """A tmux pane at the continue prompt under December 2026 at Boston."""
    term = tt.Terminal(tt.quote(PROGRAM), tt.make_workdir(), 80, height)
    term.wait_for(CONTINUE)
    term.type(" ")
    term.wait_for("NOTICE")
    term.type(" ")
    answer_a_month(term, height)
    return term


def answer_a_month(term, height=25):
    """From the station screen to the continue prompt under the month."""
    for prompt, answer in (("DATA FILE NAME = ", "BOSTON.TXT"),
                           ("STARTING DATE (YYYY/MM/DD) = ", "2026/12/01"),
                           ("ENDING   DATE (YYYY/MM/DD) = ", "2026/12/31"),
                           ("DISPLAY ASTRONOMICAL FACTORS (Y/N) ? ", "N"),
                           ("COMPUTE HIGHS AND LOWS (Y/N) ?  ", "Y"),
                           ("PRINT   HIGHS AND LOWS (Y/N) ?  ", "N")):
        term.wait_for(prompt)
        term.answer(answer)
    term.wait_for(CONTINUE, row=height, column=27)
    term.wait_for(LAST_DAY)


def scroll_to_the_oldest_row(term):
    """Far more pages than a case holds: the view stops at the case's first
    screen, the station screen, its heading under the marker."""
    for _ in range(60):
        term.press("PPage")
    term.wait_for(MARKER, row=1, column=1)
    term.wait_until(lambda: "TIDE PREDICTION PROGRAM" in term.rows()[1]
                    and "TIDAL CONSTANTS HAVE BEEN STORED" in term.rows()[3],
                    "the station screen's heading under the marker")


def text(term):
    return "\n".join(term.rows())


class ScrollingBack(unittest.TestCase):
    def test_page_up_shows_the_heading_and_the_first_day_and_a_key_returns(self):
        with month_of_highs_and_lows() as term:
            self.assertNotIn(FIRST_DAY, text(term))
            live = term.rows()
            term.press("PPage")
            term.wait_for(MARKER, row=1, column=1)
            term.wait_for(HEADING)
            term.wait_for(FIRST_DAY)
            term.wait_for("BOSTON MA (8443970)")
            self.assertIn("ANY OTHER KEY", term.rows()[0])
            term.press("PPage")  # all the way back: the rows of the earlier screens
            term.wait_for("COMPUTING CONSTITUENT FACTORS")
            term.press("NPage")
            term.wait_for(HEADING)
            # PgDn until the live screen is back, marker gone.
            for _ in range(4):
                term.press("NPage")
            term.wait_until(lambda: term.rows() == live, "the live screen again")
            term.wait_for_cursor(25, 51)
            # Scrolled back again, a key returns first and then continues.
            term.press("PPage")
            term.wait_for(MARKER, row=1, column=1)
            term.type(" ")
            term.wait_for("COMPUTE HOURLY HEIGHTS (Y/N) ?  ", row=4, column=1)
            self.assertNotIn(MARKER, text(term))

    def test_shift_arrows_and_the_wheel_move_a_row_or_three(self):
        with month_of_highs_and_lows() as term:
            live = term.rows()
            term.press("S-Up")
            term.wait_for(MARKER + " 1 ROW.", row=1, column=1)
            # Under the marker the newest row of the history, one that the
            # live screen does not show, then the live rows from the top.
            term.wait_until(lambda: term.rows()[2:] == live[0:23], "the view one row back")
            one_back = term.rows()[1]
            self.assertTrue(one_back.strip())
            self.assertNotIn(one_back, live)
            term.press("S-Up")
            term.wait_for(MARKER + " 2 ROWS.", row=1, column=1)
            term.wait_until(lambda: term.rows()[2:] == [one_back] + live[0:22],
                            "the view two rows back")
            self.assertNotIn(term.rows()[1], live)
            term.press("S-Down")
            term.wait_for(MARKER + " 1 ROW.", row=1, column=1)
            term.press("S-Down")
            term.wait_until(lambda: term.rows() == live, "the live screen again")
            # The wheel, as the terminal reports it (X10 mouse: button 64 up, 65 down).
            term.type("\x1b[M`!!")
            term.wait_for(MARKER + " 3 ROWS.", row=1, column=1)
            term.type("\x1b[Ma!!")
            term.wait_until(lambda: term.rows() == live, "the live screen after the wheel")

    def test_the_history_is_this_case_s_from_its_station_screen(self):
        with month_of_highs_and_lows() as term:
            scroll_to_the_oldest_row(term)
            oldest = term.rows()
            term.press("S-Down")
            term.wait_until(lambda: term.rows() != oldest, "the view one row down")
            one_down = term.rows()
            term.press("S-Up")
            term.wait_until(lambda: term.rows() == oldest, "the oldest view again")
            # PgUp goes no further: the row down after it is the same one down,
            # and shown only once the PgUp has been taken.
            term.press("PPage", "S-Down")
            term.wait_until(lambda: term.rows() == one_down, "one row down after PgUp")
            term.press("S-Up")
            term.wait_until(lambda: term.rows() == oldest, "the oldest view after PgUp")
            self.assertNotIn("NOTICE", text(term))
            self.assertNotIn("\u2554", text(term))  # the title screen's frame

    def test_another_case_starts_its_history_afresh(self):
        with month_of_highs_and_lows() as term:
            term.type(" ")
            for prompt in ("COMPUTE HOURLY HEIGHTS (Y/N) ?  ", "PLOT HEIGHTS (Y/N) ?  ",
                           "COMPUTE HEIGHTS FOR GIVEN DATES AND TIMES (Y/N) ?  "):
                term.wait_for(prompt, row=4, column=1)
                term.answer("N")
            term.wait_for("DO ANOTHER CASE (Y/N) ? ", row=25, column=25)
            term.answer("Y")
            answer_a_month(term)
            scroll_to_the_oldest_row(term)
            self.assertNotIn("DO ANOTHER CASE", text(term))

    def test_a_typed_answer_returns_to_the_live_screen_and_is_typed(self):
        with month_of_highs_and_lows() as term:
            term.type(" ")
            term.wait_for("COMPUTE HOURLY HEIGHTS (Y/N) ?  ", row=4, column=1)
            term.press("PPage")
            term.wait_for(MARKER, row=1, column=1)
            term.wait_for(LAST_DAY)  # the cleared listing is in the history too
            term.type("N")
            term.wait_for("COMPUTE HOURLY HEIGHTS (Y/N) ?  N", row=4, column=1)
            self.assertNotIn(MARKER, text(term))

    def test_a_24_row_window_scrolls_back_too(self):
        with month_of_highs_and_lows(height=24) as term:
            term.press("PPage")
            term.wait_for(MARKER, row=1, column=1)
            term.wait_for(HEADING)
            term.type(" ")
            term.wait_for("COMPUTE HOURLY HEIGHTS (Y/N) ?  ", row=4, column=1)


if __name__ == "__main__":
    PROGRAM = tt.start_run(300)
    unittest.main()
