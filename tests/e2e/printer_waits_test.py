"""A printer that does not take its output never holds the dialog for ever.
In script mode: a command that never reads, and a FIFO whose reader never
reads, fail with the device timeout once nothing is taken for the patience
(TIDE_PRINTER_TIMEOUT, shortened here); a FIFO without a reader is refused at
once; a command that ends before it has taken all of the output is a failure
whatever its status; a "|" without a command is refused before the dialog.
On a terminal (tmux), Q still stops a product while the printer takes
nothing, and the dialog goes on to the next question."""

import os
import shutil
import subprocess
import sys
import unittest

import tidescript as ts
import tmuxterm as tt

PROGRAM = None
# Far below the runs' own limits: a regression fails instead of hanging.
RUN_LIMIT = 60


def printed_case(start, end):
    """Highs and lows and the hourly table, both printed, then nothing more."""
    return ("  " + ts.lines("BOSTON.TXT", start, end, "N")
            + ts.lines("Y", "Y") + " "
            + ts.lines("Y", "Y") + " "
            + ts.lines("N", "N", "N"))


def fatal_line(result):
    for row in result.last.rows:
        if "ERROR #" in row:
            return " ".join(row.split())
    return None


class PrinterThatDoesNotRead(unittest.TestCase):
    def setUp(self):
        self.work = ts.make_workdir()
        self.addCleanup(shutil.rmtree, self.work, True)

    def run_case(self, printer, start="2024/01/01", end="2024/12/31", patience="1"):
        return ts.run(PROGRAM, printed_case(start, end), self.work, timeout=RUN_LIMIT,
                      env={"TIDE_PRINTER": printer, "TIDE_PRINTER_TIMEOUT": patience})

    def assertFatal(self, result, code, location):
        self.assertEqual(result.status, 1, result.stderr)
        self.assertEqual(fatal_line(result), f"ERROR # {code} AT LINE {location}", result.last)

    def test_a_command_that_never_reads_times_out(self):
        result = self.run_case("|exec sleep 20")
        self.assertFatal(result, 24, 2020)
        self.assertIn('tidepred: the printer command "exec sleep 20" has taken nothing for'
                      ' 1 second', result.stderr.splitlines())

    def test_a_fifo_whose_reader_never_reads_times_out(self):
        fifo = os.path.join(self.work, "fifo")
        os.mkfifo(fifo)
        reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
        self.addCleanup(os.close, reader)
        result = self.run_case(fifo)
        self.assertFatal(result, 24, 2020)
        self.assertIn(f"tidepred: cannot write the printer file {fifo}: it has taken nothing"
                      " for 1 second (set TIDE_PRINTER to another file)",
                      result.stderr.splitlines())

    def test_a_fifo_without_a_reader_is_refused_at_once(self):
        fifo = os.path.join(self.work, "fifo")
        os.mkfifo(fifo)
        result = self.run_case(fifo, "2024/06/01", "2024/06/02")
        self.assertFatal(result, 24, 2010)
        self.assertIn(f"tidepred: cannot write the printer file {fifo}: no reader (a FIFO"
                      " that no program reads) (set TIDE_PRINTER to another file)",
                      result.stderr.splitlines())

    def test_a_command_that_ends_before_taking_the_output_fails(self):
        # "sleep 2" ends after the last line is sent, with status 0.
        for command in ("|true", "|false", "|exit 0", "|sleep 2"):
            with self.subTest(command):
                result = self.run_case(command, "2024/06/01", "2024/06/02", patience="10")
                # Seen at a later line end (the message may then start within
                # a row and wrap), or at the end of printing.
                self.assertEqual(result.status, 1, result.stderr)
                self.assertRegex(" ".join(" ".join(result.last.rows).split()),
                                 r"ERROR # 24 AT LINE 20[23]0")
                self.assertRegex(result.stderr, r"ended \(exit status \d\) before it took all"
                                                r" of the output")

    def test_a_slow_reader_is_bounded_by_the_patience_at_the_end(self):
        # It takes a byte now and then, so it is never "nothing for the
        # patience"; nobody can type Q in script mode.
        result = self.run_case("|while dd bs=1 count=1 status=none; do sleep 0.05; done"
                               " >/dev/null", "2024/06/01", "2024/06/02", patience="2")
        self.assertFatal(result, 24, 2030)
        self.assertIn('tidepred: the printer command "while dd bs=1 count=1 status=none; do'
                      ' sleep 0.05; done >/dev/null" has not taken all of the output within'
                      ' 2 seconds', result.stderr.splitlines())
        # Q is no word for script mode.
        self.assertFalse(any("waiting for the printer" in row for snapshot in result.snapshots
                             for row in snapshot.rows))

    def test_an_unusable_timeout_or_date_is_refused_before_the_dialog(self):
        for name, setting, advice in (
                ("TIDE_PRINTER_TIMEOUT", "garbage", "give the seconds a printer may take nothing,"
                 " a number above 0 and at most 86400"),
                ("TIDE_PRINTER_TIMEOUT", "0", "give the seconds a printer may take nothing,"
                 " a number above 0 and at most 86400"),
                ("TIDE_DATE", "2024-02-30", "give the heading's date as YYYY-MM-DD, a day of"
                 " the calendar")):
            with self.subTest(name=name, setting=setting):
                env = {"TIDE_PRINTER": "out.prn", "TIDE_PRINTER_TIMEOUT": "10", name: setting}
                result = ts.run(PROGRAM, printed_case("2024/06/01", "2024/06/02"), self.work,
                                timeout=RUN_LIMIT, env=env)
                self.assertEqual(result.status, 2)
                self.assertEqual(result.snapshots, [])
                self.assertEqual(result.stderr, f'tidepred: {name} is "{setting}": {advice}\n')

    def test_a_bar_without_a_command_is_refused_before_the_dialog(self):
        for setting in ("|", "|  "):
            with self.subTest(setting):
                result = self.run_case(setting, "2024/06/01", "2024/06/02")
                self.assertEqual(result.status, 2)
                self.assertEqual(result.snapshots, [])
                self.assertEqual(result.stderr,
                                 f'tidepred: TIDE_PRINTER is "{setting}": give a command after'
                                 ' the bar, for example "|lp -o raw", or a file\n')


@unittest.skipIf(tt.TMUX is None, "tmux is not installed")
class QuitWhileThePrinterWaits(unittest.TestCase):
    def test_q_stops_the_product_and_the_dialog_goes_on(self):
        work = tt.make_workdir()
        self.addCleanup(shutil.rmtree, work, True)
        line = "sh -c " + tt.quote(tt.quote(PROGRAM) + '; echo "STATUS $?"; exec sleep 300')
        term = tt.Terminal(line, work, env={"TIDE_PRINTER": "|exec sleep 60",
                                            "TIDE_PRINTER_TIMEOUT": "20"})
        try:
            term.past_title_screens()
            term.answer_each((("DATA FILE NAME = ", "BOSTON.TXT"),
                                   ("STARTING DATE (YYYY/MM/DD) = ", "2024/01/01"),
                                   ("ENDING   DATE (YYYY/MM/DD) = ", "2024/12/31"),
                                   ("DISPLAY ASTRONOMICAL FACTORS (Y/N) ? ", "N"),
                                   ("COMPUTE HIGHS AND LOWS (Y/N) ?  ", "N"),
                                   ("COMPUTE HOURLY HEIGHTS (Y/N) ?  ", "Y"),
                                   ("PRINT HOURLY HEIGHTS (Y/N) ?  ", "Y")))
            # The table runs until the pipe and the buffer are full; then the
            # dialog waits for the printer, with the quit hint on row 25, and
            # the screen stands still.
            term.wait_for("TYPE 'Q' TO QUIT.", row=25, column=27)
            still = {"rows": None, "count": 0}

            def standing_still():
                rows = term.rows()
                still["count"] = still["count"] + 1 if rows == still["rows"] else 0
                still["rows"] = rows
                return still["count"] >= 10

            term.wait_until(standing_still, "the table waiting for the printer")
            term.type("Q")
            term.wait_for("PLOT HEIGHTS (Y/N) ?  ", timeout=10)
            self.assertFalse(tt.at(term.rows(), "ERROR #"))
        finally:
            term.close()

    def test_the_end_says_it_waits_for_the_printer_and_q_abandons_the_rest(self):
        work = tt.make_workdir()
        self.addCleanup(shutil.rmtree, work, True)
        line = "sh -c " + tt.quote(tt.quote(PROGRAM) + '; echo "STATUS $?"; exec sleep 300')
        term = tt.Terminal(line, work, env={"TIDE_PRINTER": "|exec sleep 120",
                                            "TIDE_PRINTER_TIMEOUT": "60"})
        try:
            term.past_title_screens()
            term.answer_each((("DATA FILE NAME = ", "BOSTON.TXT"),
                              ("STARTING DATE (YYYY/MM/DD) = ", "2024/06/01"),
                              ("ENDING   DATE (YYYY/MM/DD) = ", "2024/06/02"),
                              ("DISPLAY ASTRONOMICAL FACTORS (Y/N) ? ", "N"),
                              ("COMPUTE HIGHS AND LOWS (Y/N) ?  ", "N"),
                              ("COMPUTE HOURLY HEIGHTS (Y/N) ?  ", "Y"),
                              ("PRINT HOURLY HEIGHTS (Y/N) ?  ", "Y")))
            # Two days of the table fit in the pipe: the dialog goes on.
            term.wait_for("HIT ANY KEY TO CONTINUE.")
            term.type(" ")
            term.answer_each((("PLOT HEIGHTS (Y/N) ?  ", "N"),
                              ("COMPUTE HEIGHTS FOR GIVEN DATES AND TIMES (Y/N) ?  ", "N"),
                              ("DO ANOTHER CASE (Y/N) ? ", "N")))
            term.wait_for("waiting for the printer: Q stops", timeout=10)
            self.assertFalse(tt.at(term.rows(), "ERROR #"))
            term.type("Q")
            # Long before the patience of 60 seconds.
            term.wait_for("STATUS 1", timeout=10)
            self.assertTrue(tt.at(term.rows(), "ERROR #        24            AT LINE       2030"))
            self.assertIn('tidepred: the printer command "exec sleep 120" was stopped (Q) before'
                          ' it took all of the output', term.written_lines())
        finally:
            term.close()


if __name__ == "__main__":
    tt.bound_run_time(240)
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
