"""tidepred in tmux while the terminal changes size: a terminal narrower than
80 columns or lower than 12 rows asks to be enlarged, keys typed meanwhile
count, and the program shows itself once it is large enough; a resize in
the middle of a question or a listing redraws the whole screen from what it
held, the answer being typed included."""

import unittest

import tmuxterm as tt

PROGRAM = None
CONTINUE = "HIT ANY KEY TO CONTINUE."
ENLARGE = "PLEASE ENLARGE THE WINDOW TO AT LEAST 80 X 12"


def start(width=80, height=25):
    return tt.Terminal(tt.quote(PROGRAM), tt.make_workdir(), width, height)


def to_station_screen(term):
    term.wait_for(CONTINUE, row=25, column=28)
    term.type(" ")
    term.wait_for("NOTICE", row=2, column=35)
    term.type(" ")
    term.wait_for("DATA FILE NAME = ", row=12, column=1)


class SmallTerminal(unittest.TestCase):
    def test_too_small_asks_to_enlarge_then_shows_the_screen(self):
        for width, height in ((79, 25), (80, 11), (50, 12)):
            with self.subTest(size=(width, height)):
                with start(width, height) as term:
                    term.wait_for(ENLARGE[:width], row=1, column=1)
                    self.assertNotIn("HIT ANY KEY", "\n".join(term.rows()))
                    term.resize(80, 25)
                    term.wait_for(CONTINUE, row=25, column=28)
                    term.wait_for("╔", row=1, column=5)
                    self.assertNotIn(ENLARGE, "\n".join(term.rows()))

    def test_keys_typed_while_too_small_are_kept(self):
        with start() as term:
            to_station_screen(term)
            term.resize(60, 20)
            term.wait_for(ENLARGE, row=1, column=1)
            term.type("BOS")
            term.resize(80, 25)
            term.wait_for("DATA FILE NAME = BOS", row=12, column=1)
            term.type("TON.TXT")
            term.press("Enter")
            term.wait_for("STARTING DATE (YYYY/MM/DD) = ", row=14, column=1)
            self.assertTrue(tt.at(term.rows(), "DATA FILE NAME = BOSTON.TXT", 12, 1),
                            term.screen_text())


class ResizeKeepsTheScreen(unittest.TestCase):
    def test_answer_being_typed_survives_growing_and_shrinking(self):
        with start() as term:
            to_station_screen(term)
            term.type("BOST")
            term.wait_for("DATA FILE NAME = BOST", row=12, column=1)
            term.resize(100, 30)  # the screen moves to rows 3.., columns 11..
            term.wait_for("DATA FILE NAME = BOST", row=14, column=11)
            term.wait_for("TIDE PREDICTION PROGRAM", row=3, column=30)
            term.wait_for_cursor(14, 32)
            term.resize(70, 25)
            term.wait_for(ENLARGE, row=1, column=1)
            term.resize(80, 25)
            term.wait_for("DATA FILE NAME = BOST", row=12, column=1)
            term.wait_for("BOSTON.TXT", row=7, column=64)
            term.wait_for_cursor(12, 22)
            term.type("ON.TXT")
            term.press("Enter")
            term.wait_for("STARTING DATE (YYYY/MM/DD) = ", row=14, column=1)

    def test_resize_during_a_long_listing(self):
        with start() as term:
            to_station_screen(term)
            for prompt, answer in (("DATA FILE NAME = ", "BOSTON.TXT"),
                                   ("STARTING DATE (YYYY/MM/DD) = ", "2024/01/01"),
                                   # Ten years, so that the table still runs while
                                   # the terminal is resized, however fast the program.
                                   ("ENDING   DATE (YYYY/MM/DD) = ", "2033/12/31"),
                                   ("DISPLAY ASTRONOMICAL FACTORS (Y/N) ? ", "N"),
                                   ("COMPUTE HIGHS AND LOWS (Y/N) ?  ", "N"),
                                   ("COMPUTE HOURLY HEIGHTS (Y/N) ?  ", "Y"),
                                   ("PRINT HOURLY HEIGHTS (Y/N) ?  ", "N")):
                term.wait_for(prompt)
                term.answer(answer)
                if answer == "N" and prompt.startswith("PRINT"):
                    break
            # Resizes back and forth while the table runs, then one more.
            sizes = ((100, 30), (80, 25), (85, 26))
            resized_while_running = 0
            for i in range(200):
                term.resize(*sizes[i % 3])
                if "HIT ANY KEY" in "\n".join(term.rows()):
                    break
                resized_while_running += 1
            self.assertGreater(resized_while_running, 0, term.screen_text())
            # The table's last day has its label on row 19 and four rows of
            # heights; the screen moves one row down and five columns right.
            term.resize(90, 27)
            term.wait_for(CONTINUE, row=26, column=32)
            rows = term.rows()
            self.assertTrue(tt.at(rows, "2033/12/31", 20, 6), term.screen_text())
            self.assertEqual(rows[0], "", term.screen_text())
            self.assertEqual(rows[26], "", term.screen_text())
            term.resize(80, 25)
            term.wait_for(CONTINUE, row=25, column=27)
            self.assertTrue(tt.at(term.rows(), "2033/12/31", 19, 1), term.screen_text())
            self.assertEqual(term.rows()[19:23], [r[5:] for r in rows[20:24]])


if __name__ == "__main__":
    PROGRAM = tt.start_run(240)
    unittest.main()
