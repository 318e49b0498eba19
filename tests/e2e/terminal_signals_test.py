"""How tidepred leaves a real terminal (tmux): Ctrl-C, SIGTERM and SIGHUP put
the terminal back (modes, cursor, colours, the normal screen) and end the
program by that signal; a fatal failure leaves its "ERROR #" line, then the
failure in plain words, on the normal terminal; the normal end leaves a clean
prompt."""

import os
import signal
import unittest

import tmuxterm as tt

PROGRAM = None
CONTINUE = "HIT ANY KEY TO CONTINUE."
BEFORE = "BEFORE-TIDEPRED"

# A shell around the program: it notes the terminal modes, runs the program,
# then reports how it ended and whether the modes are the same as before.
# Catching INT in the shell keeps it alive through Ctrl-C (the program gets
# the default action back when it starts).
WRAPPER = ("modes=$(stty -g); echo " + BEFORE + "; trap : INT; {program}; "
           "echo \"STATUS $?\"; "
           "if [ \"$(stty -g)\" = \"$modes\" ]; then echo MODES-RESTORED; "
           "else echo MODES-CHANGED; fi; exec sleep 300")


def start_wrapped(work=None):
    work = work or tt.make_workdir()
    line = "sh -c " + tt.quote(WRAPPER.format(program=tt.quote(PROGRAM)))
    return tt.Terminal(line, work)


def child_of(pid):
    with open(f"/proc/{pid}/task/{pid}/children") as f:
        children = f.read().split()
    return int(children[0]) if children else None


class EndsBySignal(unittest.TestCase):
    def check_restored(self, term, status):
        term.wait_for(f"STATUS {status}")
        term.wait_for("MODES-RESTORED")
        rows = term.rows()
        self.assertEqual(rows[0], BEFORE, term.screen_text())  # the normal screen is back
        # Nothing of the program's screen is left between; the shell may name
        # the signal on a line of its own.
        between = rows[1:rows.index(f"STATUS {status}")]
        self.assertTrue(set(between) <= {"Terminated", "Hangup"}, term.screen_text())
        self.assertEqual(term.info("alternate_on"), "0")
        self.assertEqual(term.info("cursor_flag"), "1")
        coloured = "".join(term.coloured_rows())
        self.assertFalse(any(tt.is_colour(c) for c in tt.colour_codes(coloured)), repr(coloured))

    def run_until_a_question(self, term):
        term.past_title_screens()
        term.wait_for("DATA FILE NAME = ", row=12, column=1)
        term.type("BOS")  # in the middle of an answer
        term.wait_for("DATA FILE NAME = BOS", row=12, column=1)

    def test_ctrl_c(self):
        with start_wrapped() as term:
            self.run_until_a_question(term)
            term.press("C-c")
            self.check_restored(term, 128 + signal.SIGINT)

    def test_ctrl_c_while_a_table_runs(self):
        with start_wrapped() as term:
            self.run_until_a_question(term)
            term.type("TON.TXT")
            term.press("Enter")
            # Ten years, so that the table still runs when the hint has been
            # seen through tmux, however fast the program and busy the machine.
            term.answer_each([("STARTING DATE (YYYY/MM/DD) = ", "2023/01/01"),
                               ("ENDING   DATE (YYYY/MM/DD) = ", "2032/12/31"),
                               ("DISPLAY ASTRONOMICAL FACTORS (Y/N) ? ", "N"),
                               ("COMPUTE HIGHS AND LOWS (Y/N) ?  ", "N"),
                               ("COMPUTE HOURLY HEIGHTS (Y/N) ?  ", "Y"),
                               ("PRINT HOURLY HEIGHTS (Y/N) ?  ", "N")])
            term.wait_for("TYPE 'Q' TO QUIT.", row=25, column=27)
            term.press("C-c")
            self.check_restored(term, 128 + signal.SIGINT)

    def test_sigterm_and_sighup(self):
        for number in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=number):
                with start_wrapped() as term:
                    self.run_until_a_question(term)
                    os.kill(child_of(term.program_pid()), number)
                    self.check_restored(term, 128 + number)

    def test_the_terminal_sees_the_signal_as_the_cause_of_the_end(self):
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=number):
                self.assertEqual(self.end_in_bare_pane(number), (None, int(number)))

    def end_in_bare_pane(self, number):
        """The program alone in a pane, ended by the signal; tries again when
        tmux lost the pane's status (see wait_for_end)."""
        # A sleeping sibling keeps the terminal open for a moment after the
        # program ends, so that tmux sees the end of the process before the
        # end of its output and keeps the status.
        line = "sh -c " + tt.quote("sleep 2 & exec " + tt.quote(PROGRAM))
        for _attempt in range(3):
            with tt.Terminal(line, tt.make_workdir()) as term:
                term.wait_for(CONTINUE, row=25, column=28)
                if number == signal.SIGINT:
                    term.press("C-c")
                else:
                    os.kill(term.program_pid(), number)
                ended = term.wait_for_end()
                if ended != (None, None):
                    return ended
        return None, None


class EndsByItself(unittest.TestCase):
    def test_fatal_failure_leaves_its_error_line_on_the_normal_terminal(self):
        work = tt.make_workdir()
        with open(os.path.join(work, "BOSTON.TXT"), "rb") as f:
            lines = f.read().split(b"\r\n")
        with open(os.path.join(work, "CUT.TXT"), "wb") as f:
            f.write(b"\r\n".join(lines[:39]) + b"\r\n")  # the name line is missing
        with start_wrapped(work) as term:
            term.past_title_screens()
            term.answer_each([("DATA FILE NAME = ", "CUT.TXT")])
            term.wait_for("STATUS 1")
            term.wait_for("MODES-RESTORED")
            rows = term.rows()
            status_row = rows.index("STATUS 1")
            error_row = next(i for i, r in enumerate(rows) if r.startswith("ERROR #"))
            error = rows[error_row]
            # Then the failure in plain words, on the line after it.
            lines = term.written_lines()
            self.assertEqual(lines[lines.index(error) + 1],
                             "tidepred: cannot read the station file CUT.TXT: it ends before"
                             " all of its items are read (see tidepred-station check)",
                             term.screen_text())
            # Each item in the next print zone: "ERROR #" from the cursor, 62 at
            # column 15, " AT LINE " at 29, the location at 43.
            self.assertTrue(error.startswith("ERROR #"), term.screen_text())
            self.assertEqual(error[14:18], " 62 ", term.screen_text())
            self.assertEqual(error[28:37], " AT LINE ", term.screen_text())
            self.assertEqual(rows[0], BEFORE, term.screen_text())
            self.assertTrue(tt.at(rows, "TIDE PREDICTION PROGRAM", 2, 20), term.screen_text())
            self.assertTrue(tt.at(rows, "DATA FILE NAME = CUT.TXT", error_row, 1),
                            term.screen_text())
            self.assertEqual(term.info("alternate_on"), "0")

    def test_normal_end_leaves_a_clean_prompt(self):
        with start_wrapped() as term:
            term.past_title_screens()
            term.answer_each([("DATA FILE NAME = ", "BOSTON.TXT"),
                               ("STARTING DATE (YYYY/MM/DD) = ", "2024/06/01"),
                               ("ENDING   DATE (YYYY/MM/DD) = ", "2024/06/03"),
                               ("DISPLAY ASTRONOMICAL FACTORS (Y/N) ? ", "N"),
                               ("COMPUTE HIGHS AND LOWS (Y/N) ?  ", "N"),
                               ("COMPUTE HOURLY HEIGHTS (Y/N) ?  ", "N"),
                               ("PLOT HEIGHTS (Y/N) ?  ", "N"),
                               ("COMPUTE HEIGHTS FOR GIVEN DATES AND TIMES (Y/N) ?  ", "N"),
                               ("DO ANOTHER CASE (Y/N) ? ", "N")])
            term.wait_for("MODES-RESTORED")
            rows = term.rows()
            self.assertEqual(rows[:3], [BEFORE, "STATUS 0", "MODES-RESTORED"], term.screen_text())
            self.assertTrue(all(r == "" for r in rows[3:]), term.screen_text())
            self.assertEqual(term.info("alternate_on"), "0")
            self.assertEqual(term.info("cursor_flag"), "1")


if __name__ == "__main__":
    PROGRAM = tt.start_run(240)
    unittest.main()
