"""Printer failures in a real terminal (tmux): a printer command's standard
error and output never reach the dialog; when the printer fails, the command's last
error line stands below the "ERROR #" line, and once the terminal is back one
line says in plain words what failed, on which file or command and why."""

import os
import unittest

import tmuxterm as tt

PROGRAM = None
CONTINUE = "HIT ANY KEY TO CONTINUE."
SENT = "PRINTER-COMMAND-HAS-WRITTEN"


def start(printer, work=None):
    """The program in a shell that reports its exit status and stays."""
    work = work or tt.make_workdir()
    line = "sh -c " + tt.quote(tt.quote(PROGRAM) + '; echo "STATUS $?"; exec sleep 300')
    return tt.Terminal(line, work, env={"TIDE_PRINTER": printer})


def to_printed_highs_and_lows(term):
    """Through the title screens to highs and lows over two days, printed."""
    term.past_title_screens()
    term.answer_each((("DATA FILE NAME = ", "BOSTON.TXT"),
                           ("STARTING DATE (YYYY/MM/DD) = ", "2026/12/01"),
                           ("ENDING   DATE (YYYY/MM/DD) = ", "2026/12/02"),
                           ("DISPLAY ASTRONOMICAL FACTORS (Y/N) ? ", "N"),
                           ("COMPUTE HIGHS AND LOWS (Y/N) ?  ", "Y"),
                           ("PRINT   HIGHS AND LOWS (Y/N) ?  ", "Y")))


LATER_QUESTIONS = ("COMPUTE HOURLY HEIGHTS (Y/N) ?  ", "PLOT HEIGHTS (Y/N) ?  ",
                   "COMPUTE HEIGHTS FOR GIVEN DATES AND TIMES (Y/N) ?", "DO ANOTHER CASE (Y/N) ? ")


def to_the_end(term):
    """The continue key and no to every later question, until the program
    ends: a printer command that has gone shows at the next flush or at the
    end of printing."""
    steps = [(CONTINUE, " ")] + [(q, "N\r") for q in LATER_QUESTIONS]
    for prompt, keys in steps:
        shown = lambda: tt.at(term.rows(), prompt) or tt.at(term.rows(), "STATUS")
        term.wait_until(shown, repr(prompt) + " or the end")
        if tt.at(term.rows(), "STATUS"):
            return
        term.type(keys)


def after_error(term):
    """The lines written after the "ERROR #" line, up to the shell's status."""
    term.wait_for("STATUS 1")
    lines = term.written_lines()
    # The failure is printed from the cursor: when the printer's end is noticed
    # in the middle of a row, "ERROR #" stands in the middle of that row.
    error = next(i for i, line in enumerate(lines) if "ERROR #" in line)
    status = lines.index("STATUS 1")
    return lines[error + 1:status]


class PrinterCommand(unittest.TestCase):
    def test_missing_command_says_so_below_the_error_and_in_plain_words(self):
        with start("|nonexistentcmd") as term:
            to_printed_highs_and_lows(term)
            to_the_end(term)
            rest = after_error(term)
            self.assertEqual(len(rest), 3, rest)
            said = rest[0]
            self.assertIn("nonexistentcmd", said)
            self.assertIn("not found", said)
            self.assertRegex(rest[1], r'^tidepred: the printer command "nonexistentcmd" '
                                      r'(failed|ended) \(exit status 127\)')
            self.assertEqual(rest[2], "tidepred: the printer command said: " + said)

    def test_messages_of_a_working_command_stay_off_the_screen(self):
        work = tt.make_workdir()
        printed = os.path.join(work, "printed")
        # After its messages the command names the pane through the terminal
        # itself (OSC 2, no mark on the screen): once tmux shows that title,
        # it has read everything the command wrote to the terminal before.
        command = (f"|echo OFF-THE-DIALOG >&2; echo request id is lp-1; "
                   f"printf '\\033]2;{SENT}\\007' > /dev/tty; cat > {tt.quote(printed)}")
        with start(command, work) as term:
            to_printed_highs_and_lows(term)
            term.wait_for(CONTINUE, row=25, column=27)
            term.wait_until(lambda: term.info("pane_title") == SENT,
                            "the command's title on the pane")
            self.assertNotIn("OFF-THE-DIALOG", term.screen_text())
            self.assertNotIn("request id", term.screen_text())
            to_the_end(term)
            term.wait_for("STATUS 0")
            self.assertNotIn("OFF-THE-DIALOG", "\n".join(term.written_lines()))
            self.assertNotIn("request id", "\n".join(term.written_lines()))
            with open(printed, "rb") as f:
                self.assertIn(b"HIGHS AND LOWS IN FEET.", f.read())


class PrinterFile(unittest.TestCase):
    def test_unwritable_printer_file_is_named_with_the_reason(self):
        work = tt.make_workdir()
        target = os.path.join(work, "no-such-folder", "PRINTER.PRN")
        with start(target, work) as term:
            to_printed_highs_and_lows(term)
            self.assertEqual(after_error(term),
                             [f"tidepred: cannot write the printer file {target}: No such file"
                              " or directory (set TIDE_PRINTER to another file)"])

    def test_relative_printer_file_is_named_by_its_whole_path(self):
        work = tt.make_workdir()
        os.mkdir(os.path.join(work, "PRINTER.PRN"))  # a folder where the file should be
        with start("", work) as term:
            to_printed_highs_and_lows(term)
            path = os.path.join(os.path.realpath(work), "PRINTER.PRN")
            self.assertEqual(after_error(term),
                             [f"tidepred: cannot write the printer file {path}: Is a directory"
                              " (set TIDE_PRINTER to another file)"])


if __name__ == "__main__":
    PROGRAM = tt.start_run(240)
    unittest.main()
