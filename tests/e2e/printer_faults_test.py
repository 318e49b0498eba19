"""Printer faults in script mode: a printer file in a folder that does not exist,
a read-only printer file, a disk with no room for the printer file (a file-size
limit of 0 bytes), a printer command that exits at once, and a printer file that
reaches its size limit part way through. Each
ends the program with the fatal "ERROR #" line on the last screen and exit
status 1, and what was printed before the fault is in the file."""

import os
import shutil
import signal
import stat
import sys
import tempfile
import unittest

import tidescript as ts
import tmuxterm as tt

PROGRAM = None
SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "runtime error:")


def hourly_case(start, end):
    """Highs and lows printed, then the hourly table printed, then nothing more."""
    return ("  " + ts.lines("BOSTON.TXT", start, end, "N")
            + ts.lines("Y", "Y") + " "     # highs and lows, printed, continue key
            + ts.lines("Y", "Y") + " "     # hourly table, printed, continue key
            + ts.lines("N", "N", "N"))     # no plot, no given times, no other case


def fatal_line(result):
    """The "ERROR #" row of the last screen, blanks squeezed, or None."""
    for row in result.last.rows:
        if "ERROR #" in row:
            return " ".join(row.split())
    return None


def write_wrapper(folder, name, lines):
    """An executable that sets up the fault and then becomes the program."""
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    os.chmod(path, 0o755)
    return path


class PrinterFaults(unittest.TestCase):
    def setUp(self):
        self.work = ts.make_workdir()

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def assertFatal(self, result, code, location):
        self.assertEqual(result.status, 1, result.stderr)
        self.assertFalse(any(m in result.stderr for m in SANITIZER_MARKS), result.stderr)
        self.assertEqual(fatal_line(result), f"ERROR # {code} AT LINE {location}", result.last)

    def test_printer_file_in_a_missing_folder(self):
        # Opening fails at the first printed byte: a device fault.
        target = os.path.join(self.work, "no-such-folder", "PRINTER.PRN")
        result = ts.run(PROGRAM, hourly_case("2024/06/01", "2024/06/02"), self.work,
                        env={"TIDE_PRINTER": target})
        self.assertFatal(result, 25, 2010)
        self.assertFalse(os.path.exists(os.path.dirname(target)))
        # After the last screen, standard error says it in plain words.
        self.assertEqual(result.stderr.splitlines()[-1],
                         f"tidepred: cannot write the printer file {target}: No such file or"
                         " directory (set TIDE_PRINTER to another file)")
        # The highs and lows question was the last one answered.
        self.assertTrue(any("PRINT   HIGHS AND LOWS (Y/N) ?" in r
                            for s in result.snapshots for r in s.rows))

    def test_read_only_printer_file(self):
        target = os.path.join(self.work, "READONLY.PRN")
        with open(target, "wb") as f:
            f.write(b"PRINTED EARLIER\r\n")
        os.chmod(target, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
        program = PROGRAM
        if os.geteuid() == 0:
            # Root writes to read-only files: drop that privilege for the program.
            setpriv = shutil.which("setpriv")
            if setpriv is None:
                self.skipTest("running as root without setpriv")
            program = write_wrapper(self.work, "readonly-run", [
                "#!/bin/sh",
                f'exec {setpriv} --bounding-set=-dac_override,-dac_read_search -- "{PROGRAM}"'])
        result = ts.run(program, hourly_case("2024/06/01", "2024/06/02"), self.work,
                        env={"TIDE_PRINTER": target})
        self.assertFatal(result, 25, 2010)
        with open(target, "rb") as f:
            self.assertEqual(f.read(), b"PRINTED EARLIER\r\n")  # appended to, never truncated

    def test_full_disk(self):
        # The printer file opens, and its first write fails ("File too large"):
        # a device fault at the write, and nothing reaches the file.
        target = os.path.join(self.work, "FULL.PRN")
        program = ts.size_limited(PROGRAM, self.work, 0)
        result = ts.run(program, hourly_case("2024/06/01", "2024/06/02"), self.work,
                        env={"TIDE_PRINTER": target})
        self.assertFatal(result, 25, 2020)
        self.assertEqual(os.path.getsize(target), 0)
        self.assertEqual(result.stderr.splitlines()[-1],
                         f"tidepred: cannot write the printer file {target}: File too large"
                         " (set TIDE_PRINTER to another file)")

    def test_printer_command_that_exits_at_once(self):
        # A year of hourly heights is far more than a pipe holds, so the writes
        # must meet the closed pipe whatever the timing: a device timeout.
        result = ts.run(PROGRAM, hourly_case("2024/01/01", "2024/12/31"), self.work,
                        env={"TIDE_PRINTER": "|true"})
        self.assertFatal(result, 24, 2020)

    def test_size_limit_keeps_everything_printed_before_the_fault(self):
        # The same case printed in full, then again into a file that may not
        # grow beyond 20000 bytes: the file must hold exactly the first 20000
        # bytes of the full printout (the highs and lows and the start of the
        # hourly table), nothing lost and nothing else.
        keys = hourly_case("2024/06/01", "2024/08/31")
        reference = ts.run(PROGRAM, keys, self.work)
        self.assertEqual(reference.status, 0, reference.stderr)
        full = reference.printed
        limit = 20000
        self.assertGreater(len(full), limit + 1000)
        highs_end = full.index(b"\x0c\r\n") + 3
        self.assertLess(highs_end, limit)

        limited = os.path.join(self.work, "LIMITED.PRN")
        program = ts.size_limited(PROGRAM, self.work, limit)
        result = ts.run(program, keys, self.work, env={"TIDE_PRINTER": limited})
        self.assertFatal(result, 25, 2020)
        self.assertEqual(result.printed, full[:limit])


@unittest.skipIf(tt.TMUX is None, "tmux is not installed")
class PrinterFaultOnATerminal(unittest.TestCase):
    """On a real terminal the fault ends curses first: the terminal is back in
    its normal screen, and the fatal line stays visible there."""

    def test_full_disk_restores_the_terminal(self):
        work = ts.make_workdir()
        self.addCleanup(shutil.rmtree, work, True)
        program = ts.size_limited(PROGRAM, work, 0)
        with tt.Terminal(program, work, env={"TIDE_PRINTER": "FULL.PRN"}) as term:
            for answer in [" ", " ", "BOSTON.TXT\r", "2024/06/01\r", "2024/06/01\r", "N\r",
                           "Y\r", "Y\r"]:
                term.type(answer.rstrip("\r"))
                if answer.endswith("\r"):
                    term.press("Enter")
            status, number = term.wait_for_end()
            self.assertIn(status, (1, None), term.screen_text())  # None: tmux lost the status
            self.assertIsNone(number)
            self.assertEqual(term.info("alternate_on"), "0")
            term.wait_for("ERROR #")
            line = next(r for r in term.rows() if "ERROR #" in r)
            self.assertEqual(" ".join(line.split()), "ERROR # 25 AT LINE 2020")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
