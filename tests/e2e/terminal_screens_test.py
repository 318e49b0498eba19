"""tidepred in a real terminal (tmux): the title, notice and station screens at
their rows and columns, yellow on blue, the blue border around a larger
terminal, NO_COLOR, a terminal without colours and one without Unicode."""

import os
import re
import unittest

import tmuxterm as tt

PROGRAM = None
CONTINUE = "HIT ANY KEY TO CONTINUE."


def start(width=80, height=25, env=None):
    work = tt.make_workdir()
    term = tt.Terminal(tt.quote(PROGRAM), work, width, height, env)
    return term


def walk_to_station_screen(term, top=0, left=0):
    """Title and notice screens, each left with a key."""
    term.wait_for(CONTINUE, row=top + 25, column=left + 28)
    term.wait_for("╔" + "═" * 70 + "╗", row=top + 1, column=left + 5)
    term.type(" ")
    term.wait_for("NOTICE", row=top + 2, column=left + 35)
    term.wait_for(CONTINUE, row=top + 25, column=left + 28)
    term.type(" ")
    term.wait_for("DATA FILE NAME = ", row=top + 12, column=left + 1)


def colour_changes(term):
    """The colour sequences after the pane's first cell: capture-pane -e writes
    the first cell's colours and then one wherever the colours change."""
    rows = term.coloured_rows()
    rows[0] = re.sub(r"^(\x1b\[[0-9;]*m)*", "", rows[0])
    return [seq for row in rows for seq in tt.colour_codes(row) if tt.is_colour(seq)]


def colours(term):
    return [seq for row in term.coloured_rows() for seq in tt.colour_codes(row)
            if tt.is_colour(seq)]


class ScreensAt80By25(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.term = start()

    @classmethod
    def tearDownClass(cls):
        cls.term.close()

    def test_1_title_screen(self):
        t = self.term
        t.wait_for(CONTINUE, row=25, column=28)
        rows = t.rows()
        self.assertTrue(tt.at(rows, "╔" + "═" * 70 + "╗", 1, 5), t.screen_text())
        for row in range(2, 9):
            self.assertTrue(tt.at(rows, "║", row, 5) and tt.at(rows, "║", row, 76), row)
        self.assertTrue(tt.at(rows, "╚" + "═" * 70 + "╝", 9, 5), t.screen_text())
        banner = "".join(r[11:75] for r in rows[2:7])
        self.assertTrue(set(banner) <= set(" █▄▀") and "█" in banner, banner)
        self.assertTrue(tt.at(rows, "Version 1.5", 10, 33), t.screen_text())

    def test_1_title_screen_is_bright_yellow_on_blue(self):
        self.term.wait_for(CONTINUE, row=25, column=28)
        first = self.term.coloured_rows()[0]
        self.assertTrue(tt.bright_yellow_on_blue(first), repr(first))
        # One colour pair for every cell: no change anywhere on the pane.
        self.assertEqual(colour_changes(self.term), [], self.term.coloured_rows())

    def test_2_notice_and_station_screens(self):
        t = self.term
        walk_to_station_screen(t)
        rows = t.rows()
        self.assertTrue(tt.at(rows, "TIDE PREDICTION PROGRAM", 1, 20), t.screen_text())
        self.assertTrue(tt.at(rows, "2026-12-22", 1, 57), t.screen_text())
        self.assertEqual(rows[2], "TIDAL CONSTANTS HAVE BEEN STORED FOR THE FOLLOWING CASES:")
        self.assertTrue(tt.at(rows, "STATION", 5, 1) and tt.at(rows, "DATA FILE NAME", 5, 64))
        self.assertTrue(tt.at(rows, "BOSTON.TXT", 7, 64), t.screen_text())
        t.wait_for_cursor(12, 18)

    def test_3_typed_answer_is_echoed_and_backspace_takes_it_back(self):
        t = self.term
        if not tt.at(t.rows(), "DATA FILE NAME = ", 12, 1):
            walk_to_station_screen(t)
        t.type("BOSTX")
        t.press("BSpace")
        t.wait_for("DATA FILE NAME = BOST", row=12, column=1)
        self.assertFalse(tt.at(t.rows(), "X", 12, 22), t.screen_text())
        t.wait_for_cursor(12, 22)
        # A typed é is code page 437 character 130, shown as é; € has no code
        # and is ignored.
        t.type("é€")
        t.wait_for("DATA FILE NAME = BOSTé", row=12, column=1)
        t.wait_for_cursor(12, 23)
        t.press("BSpace")
        t.type("ON.TXT")
        t.press("Enter")
        t.wait_for("STARTING DATE (YYYY/MM/DD) = ", row=14, column=1)
        t.wait_for_cursor(14, 30)


class Keys(unittest.TestCase):
    def test_function_and_cursor_keys_are_keys_but_never_typed_text(self):
        with start() as term:
            term.wait_for(CONTINUE, row=25, column=28)
            term.press("F1")  # any key continues
            term.wait_for("NOTICE", row=2, column=35)
            term.press("Up")
            term.wait_for("DATA FILE NAME = ", row=12, column=1)
            term.type("AB")
            term.press("Left", "F5", "Home")
            term.type("C")
            term.wait_for("DATA FILE NAME = ABC", row=12, column=1)
            term.wait_for_cursor(12, 21)

    def test_an_answer_holds_at_most_255_characters(self):
        with start() as term:
            walk_to_station_screen(term)
            term.type("A" * 300)
            term.press("BSpace")
            term.type("Z")  # the 255th character again, and the last key
            # 63 on the prompt's row, 80 on each of the next two, 32 on the last.
            term.wait_for("A" * 31 + "Z", row=15, column=1)
            rows = term.rows()
            self.assertEqual(rows[11], "DATA FILE NAME = " + "A" * 63, term.screen_text())
            self.assertEqual(rows[12:16], ["A" * 80, "A" * 80, "A" * 31 + "Z", ""],
                             term.screen_text())
            term.wait_for_cursor(15, 33)


class OnlyChangedCellsAreSent(unittest.TestCase):
    def test_a_typed_key_sends_its_cell_and_nothing_else(self):
        with start() as term:
            walk_to_station_screen(term)
            term.wait_for_cursor(12, 18)
            for key, shown, printed in (("B", True, "B"), ("BSpace", False, " ")):
                sent = os.path.join(term.folder, "sent")
                term.tmux("pipe-pane", "-o", "-t", "e2e", "cat > " + tt.quote(sent))
                term.press(key)
                term.wait_until(lambda: tt.at(term.rows(), "B", 12, 18) == shown, f"{key} shown")
                term.wait_until(lambda: os.path.exists(sent) and os.path.getsize(sent) > 0,
                                "bytes sent to the terminal")
                term.tmux("pipe-pane", "-t", "e2e")  # closes the pipe: all bytes are in
                with open(sent, "rb") as f:
                    data = f.read()
                # Everything but the escape sequences and control bytes.
                text = re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]|[\x00-\x1f]", b"", data)
                self.assertEqual(text, printed.encode(), data)
                os.remove(sent)


class BorderAroundALargerTerminal(unittest.TestCase):
    def test_screen_is_centred_and_every_cell_around_it_is_blue(self):
        with start(100, 31) as term:
            walk_to_station_screen(term, top=3, left=10)
            rows = term.rows()
            self.assertTrue(tt.at(rows, "TIDE PREDICTION PROGRAM", 4, 30), term.screen_text())
            self.assertTrue(tt.at(rows, "2026-12-22", 4, 67), term.screen_text())
            self.assertTrue(all(r == "" for r in rows[:3] + rows[28:]), term.screen_text())
            term.wait_for_cursor(15, 28)
            first = term.coloured_rows()[0]
            self.assertTrue(tt.bright_yellow_on_blue(first), repr(first))
            self.assertEqual(colour_changes(term), [], term.coloured_rows())


class WithoutColour(unittest.TestCase):
    def check_plain(self, env):
        with start(env=env) as term:
            walk_to_station_screen(term)
            self.assertTrue(tt.at(term.rows(), "TIDE PREDICTION PROGRAM", 1, 20))
            self.assertEqual(colours(term), [], term.coloured_rows())

    def test_no_color_gives_a_plain_screen(self):
        self.check_plain({"NO_COLOR": "1"})

    def test_an_empty_no_color_keeps_the_colours(self):
        with start(env={"NO_COLOR": ""}) as term:
            term.wait_for(CONTINUE, row=25, column=28)
            self.assertTrue(tt.bright_yellow_on_blue(term.coloured_rows()[0]))

    def test_an_eight_colour_terminal_gets_bold_yellow_on_blue(self):
        with start(env={"TERM": "screen"}) as term:
            term.wait_for(CONTINUE, row=25, column=28)
            codes = tt.colour_codes(term.coloured_rows()[0])
            flat = [n for seq in codes for n in seq]
            self.assertTrue(1 in flat and 33 in flat and 44 in flat, codes)
            self.assertEqual(colour_changes(term), [], term.coloured_rows())

    def test_a_terminal_without_colours_works(self):
        self.check_plain({"TERM": "vt100"})


class WithoutUnicode(unittest.TestCase):
    def test_frame_falls_back_to_line_drawing(self):
        with start(env={"LANG": "C", "LC_ALL": "C"}) as term:
            term.wait_for(CONTINUE, row=25, column=28)
            rows = term.rows()
            frame = rows[0][4:76]
            self.assertEqual(len(frame), 72, term.screen_text())
            self.assertNotIn(" ", frame, term.screen_text())
            self.assertTrue(all(rows[r][4] != " " and rows[r][75] != " " for r in range(1, 8)))
            banner = "".join(r[11:75] for r in rows[2:7])
            self.assertGreater(len(banner.replace(" ", "")), 20, term.screen_text())


if __name__ == "__main__":
    PROGRAM = tt.start_run(240)
    unittest.main()
