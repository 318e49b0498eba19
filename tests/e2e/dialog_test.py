"""The case dialog in script mode: every screen of a case at its rows and columns,
the data file retype and refusal paths, a fatal failure, another case, the end."""

import os
import sys
import unittest

import tidescript as ts

PROGRAM = None
TITLE_KEYS = "  "  # one key for the title screen, one for the notice screen
NO_PRODUCTS = ts.lines("N", "N", "N", "N")


def station_file_of(size, name="TEST STATION"):
    """A station file of exactly `size` bytes holding all 79 items: empty number
    items read as 0, so commas alone can carry most of them."""
    head = "10,20\r\n1.5,0\r\n2,"
    body = head + "," * 73 + name
    assert len(body) <= size, len(body)
    return body + " " * (size - len(body))


class CaseScreens(unittest.TestCase):
    """A wrong name, then a shipped station, two dates and no to everything."""

    @classmethod
    def setUpClass(cls):
        cls.work = ts.make_workdir()
        keys = (TITLE_KEYS + ts.lines("BOSTN.TXT", "BOSTON.TXT", "2024/06/01", "2024/06/03", "N")
                + NO_PRODUCTS + ts.lines("N"))
        cls.result = ts.run(PROGRAM, keys, cls.work)

    def test_ends_normally_on_a_cleared_screen(self):
        self.assertEqual(self.result.status, 0, self.result.stderr)
        self.assertTrue(all(r == "" for r in self.result.last.rows))

    def test_nothing_is_printed_without_the_factor_displays(self):
        self.assertFalse(any("PRINT UPDATED ELEMENTS" in r or "PRINT CONSTITUENT FACTORS" in r
                             for s in self.result.snapshots for r in s.rows))
        self.assertFalse(os.path.exists(os.path.join(self.work, "PRINTER.PRN")))

    def test_station_screen_rows(self):
        s = self.result.containing("TIDAL CONSTANTS")
        self.assertTrue(s.at(1, 20, "TIDE PREDICTION PROGRAM"), s)
        self.assertTrue(s.at(1, 57, "2026-12-22"), s)
        self.assertEqual(s.row(2), "")
        self.assertEqual(s.row(3), "TIDAL CONSTANTS HAVE BEEN STORED FOR THE FOLLOWING CASES:")
        self.assertTrue(s.at(5, 1, "STATION") and s.at(5, 64, "DATA FILE NAME"), s)
        self.assertEqual(s.row(6), "")
        # The list file's lines, one per row from row 7, then a blank row.
        self.assertTrue(s.row(7).startswith("BOSTON MA (8443970)"), s)
        self.assertTrue(s.at(7, 64, "BOSTON.TXT"), s)
        self.assertTrue(s.at(10, 64, "CHASHARB.TXT"), s)
        self.assertEqual(s.row(11), "")
        self.assertEqual(s.row(12), "DATA FILE NAME =")
        self.assertEqual(s.cursor, (12, 18))

    def test_wrong_name_is_retyped_on_the_same_row(self):
        s = self.result.containing("FILE NOT FOUND - RETYPE")
        self.assertEqual(s.row(13), "FILE NOT FOUND - RETYPE")
        self.assertEqual(s.row(12), "DATA FILE NAME =")  # the wrong name is gone
        self.assertEqual(s.cursor, (12, 18))

    def test_a_shorter_name_typed_over_a_longer_one_shows_alone(self):
        work = ts.make_workdir()
        keys = (TITLE_KEYS + ts.lines("BOSTONXXXX.TXT", "BOSTON.TXT", "2024/06/01", "2024/06/01",
                                      "N") + NO_PRODUCTS + ts.lines("N"))
        result = ts.run(PROGRAM, keys, work)
        self.assertEqual(result.containing("STARTING DATE").row(12), "DATA FILE NAME = BOSTON.TXT")

    def test_date_prompts_follow_the_blanked_message_row(self):
        s = self.result.containing("STARTING DATE")
        self.assertEqual(s.row(13), "", s)  # the 70 blanks erased the message
        self.assertEqual(s.row(14), "STARTING DATE (YYYY/MM/DD) =")
        self.assertEqual(s.cursor, (14, 30))
        s = self.result.containing("ENDING   DATE")
        self.assertEqual(s.row(15), "")
        self.assertEqual(s.row(16), "ENDING   DATE (YYYY/MM/DD) =")
        self.assertEqual(s.cursor, (16, 30))
        s = self.result.containing("DISPLAY ASTRONOMICAL FACTORS")
        self.assertEqual(s.row(18), "DISPLAY ASTRONOMICAL FACTORS (Y/N) ?")
        self.assertEqual(s.cursor, (18, 38))

    def test_product_questions_stand_on_row_4(self):
        for question in ("COMPUTE HIGHS AND LOWS (Y/N) ?", "COMPUTE HOURLY HEIGHTS (Y/N) ?",
                         "PLOT HEIGHTS (Y/N) ?",
                         "COMPUTE HEIGHTS FOR GIVEN DATES AND TIMES (Y/N) ?"):
            s = self.result.containing(question)
            self.assertTrue(s.at(1, 20, "TIDE PREDICTION PROGRAM"), s)
            self.assertEqual(s.row(4), question)
            self.assertEqual(s.cursor, (4, len(question) + 3))  # two blanks after "?"

    def test_another_case_question_at_row_25_column_25(self):
        s = self.result.containing("DO ANOTHER CASE")
        self.assertTrue(s.at(25, 25, "DO ANOTHER CASE (Y/N) ?"), s)
        self.assertEqual(s.cursor, (25, 49))
        # It stands over the last product question's screen.
        self.assertEqual(s.row(4), "COMPUTE HEIGHTS FOR GIVEN DATES AND TIMES (Y/N) ?  N")


class CurrentStationQuestions(unittest.TestCase):
    def test_current_station_gets_the_current_texts(self):
        work = ts.make_workdir()
        keys = (TITLE_KEYS + ts.lines("CHASHARB.TXT", "2024/06/01", "2024/06/01", "N")
                + NO_PRODUCTS + ts.lines("N"))
        result = ts.run(PROGRAM, keys, work)
        self.assertEqual(result.status, 0, result.stderr)
        for question in ("COMPUTE FLOODS AND EBBS (Y/N) ?", "COMPUTE HOURLY CURRENTS (Y/N) ?",
                         "PLOT CURRENTS (Y/N) ?",
                         "COMPUTE CURRENTS FOR GIVEN DATES AND TIMES (Y/N) ?"):
            self.assertEqual(result.containing(question).row(4), question)


class FactorDisplays(unittest.TestCase):
    def run_factors(self, elements_answer, table_answer):
        work = ts.make_workdir()
        keys = (TITLE_KEYS + ts.lines("BOSTON.TXT", "2024/06/01", "2024/06/03", "Y",
                                      elements_answer, table_answer) + " "
                + NO_PRODUCTS + ts.lines("N"))
        result = ts.run(PROGRAM, keys, work)
        self.assertEqual(result.status, 0, result.stderr)
        return result

    def test_screen_copy_then_table_then_the_form_feed_that_ends_its_page(self):
        printed = self.run_factors("Y", "Y").printed
        copy, rest = printed[:24 * 82], printed[24 * 82:]
        self.assertTrue(copy.split(b"\r\n")[0].startswith(b" " * 19 + b"TIDE PREDICTION PROGRAM"))
        self.assertTrue(rest.startswith(b"\r\n\r\n\x0c\r\n"), rest[:20])
        self.assertIn(b"     M2     ", rest)
        # The table ends with the case flow's form feed and nothing else.
        self.assertTrue(rest.endswith(b"\r\n\x0c\r\n"), rest[-20:])
        self.assertEqual(rest.count(b"\x0c"), 2)

    def test_yes_spelt_out_at_the_factor_question_prints_nothing(self):
        result = self.run_factors("N", "YES")
        self.assertEqual(result.printed, b"")
        self.assertTrue(result.containing("HIT ANY KEY TO CONTINUE.").row(25).strip()
                        == "HIT ANY KEY TO CONTINUE.")


class PrinterFailures(unittest.TestCase):
    def error_line(self, result):
        rows = [r for r in result.last.rows if r.startswith("ERROR #")]
        self.assertEqual(len(rows), 1, result.last)
        return rows[0]

    def test_a_full_disk_during_the_screen_copy_shows_the_whole_message(self):
        # The copy is asked for on row 25, which never scrolls.
        work = ts.make_workdir()
        keys = TITLE_KEYS + ts.lines("BOSTON.TXT", "2024/06/01", "2024/06/03", "Y", "Y")
        # A printer file that may not grow at all: its first write fails.
        program = ts.size_limited(PROGRAM, work, 0)
        result = ts.run(program, keys, work, env={"TIDE_PRINTER": "FULL.PRN"})
        self.assertEqual(result.status, 1, result.stderr)
        self.assertRegex(self.error_line(result), r"^ERROR # +25 +AT LINE +\d+$")

    def test_a_printer_command_that_fails_is_reported_at_the_end(self):
        work = ts.make_workdir()
        keys = (TITLE_KEYS + ts.lines("BOSTON.TXT", "2024/06/01", "2024/06/01", "N", "Y", "Y")
                + " " + ts.lines("N", "N", "N", "N"))
        result = ts.run(PROGRAM, keys, work, env={"TIDE_PRINTER": "|cat > /dev/null; exit 3"})
        self.assertEqual(result.status, 1, result.stderr)
        self.assertRegex(self.error_line(result), r"^ERROR # +25 +AT LINE +\d+$")


class DataFilePaths(unittest.TestCase):
    def test_missing_list_file_is_reported_and_the_case_goes_on(self):
        work = ts.make_workdir()
        os.remove(os.path.join(work, "STALIST.T&C"))
        keys = (TITLE_KEYS + ts.lines("BOSTON.TXT", "2024/06/01", "2024/06/03", "N")
                + NO_PRODUCTS + ts.lines("N"))
        result = ts.run(PROGRAM, keys, work)
        self.assertEqual(result.status, 0, result.stderr)
        s = result.containing("STALIST.T&C FILE MISSING")
        self.assertEqual(s.row(6), "")
        self.assertEqual(s.row(7), "STALIST.T&C FILE MISSING")
        self.assertEqual(s.row(8), "DATA FILE NAME =")
        self.assertTrue(any("STARTING DATE" in r for r in result.last.rows) or
                        result.containing("STARTING DATE"))

    def test_a_name_typed_wrong_twice(self):
        work = ts.make_workdir()
        keys = (TITLE_KEYS + ts.lines("NOPE.TXT", "ALSO.TXT", "SEATTLE.TXT", "2024/06/01",
                                      "2024/06/01", "N") + NO_PRODUCTS + ts.lines("N"))
        result = ts.run(PROGRAM, keys, work)
        self.assertEqual(result.status, 0, result.stderr)
        prompts = [s for s in result.snapshots if s.cursor == (12, 18)]
        self.assertEqual(len(prompts), 3)  # the first prompt and two retypes
        for s in prompts[1:]:
            self.assertEqual(s.row(13), "FILE NOT FOUND - RETYPE")
        self.assertEqual(result.containing("STARTING DATE").row(13), "")

    def test_a_folder_or_an_empty_name_is_retyped_too(self):
        work = ts.make_workdir()
        os.mkdir(os.path.join(work, "AFOLDER"))
        keys = (TITLE_KEYS + ts.lines("AFOLDER", "", "BOSTON.TXT", "2024/06/01", "2024/06/01",
                                      "N") + NO_PRODUCTS + ts.lines("N"))
        result = ts.run(PROGRAM, keys, work)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(len([s for s in result.snapshots if s.cursor == (12, 18)]), 3)

    def test_143_byte_file_is_refused_and_the_station_screen_comes_again(self):
        work = ts.make_workdir()
        with open(os.path.join(work, "SHORT.TXT"), "w", newline="") as f:
            f.write(station_file_of(143))
        keys = (TITLE_KEYS + ts.lines("SHORT.TXT") + "x" + ts.lines("BOSTON.TXT", "2024/06/01",
                                                                   "2024/06/01", "N")
                + NO_PRODUCTS + ts.lines("N"))
        result = ts.run(PROGRAM, keys, work)
        self.assertEqual(result.status, 0, result.stderr)
        s = result.containing("NOT ENOUGH DATA IN FILE")
        self.assertEqual(s.row(13), "NOT ENOUGH DATA IN FILE - HIT ANY KEY TO CONTINUE")
        self.assertEqual(s.cursor, (14, 1))
        after = result.snapshots[result.snapshots.index(s) + 1]
        self.assertEqual(after.row(3), "TIDAL CONSTANTS HAVE BEEN STORED FOR THE FOLLOWING CASES:")
        self.assertEqual(after.row(13), "")

    def test_144_byte_file_is_read(self):
        work = ts.make_workdir()
        with open(os.path.join(work, "EXACT.TXT"), "w", newline="") as f:
            f.write(station_file_of(144))
        keys = (TITLE_KEYS + ts.lines("EXACT.TXT", "2024/06/01", "2024/06/01", "N")
                + NO_PRODUCTS + ts.lines("N"))
        result = ts.run(PROGRAM, keys, work)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertFalse(any("NOT ENOUGH DATA" in r for s in result.snapshots for r in s.rows))
        result.containing("STARTING DATE")

    def test_truncated_file_ends_the_program_with_failure_62(self):
        work = ts.make_workdir()
        with open(os.path.join(work, "BOSTON.TXT"), "rb") as f:
            lines = f.read().split(b"\r\n")
        with open(os.path.join(work, "CUT.TXT"), "wb") as f:
            f.write(b"\r\n".join(lines[:39]) + b"\r\n")  # no name line
        result = ts.run(PROGRAM, TITLE_KEYS + ts.lines("CUT.TXT"), work)
        self.assertEqual(result.status, 1, result.stderr)
        rows = result.last.rows
        error = [r for r in rows if r.startswith("ERROR #")]
        self.assertEqual(len(error), 1, result.last)
        # Each item in the next print zone: code at 15, " AT LINE " at 29, location at 43.
        line = error[0].ljust(80)
        self.assertEqual(line[14:18], " 62 ")
        self.assertEqual(line[28:37], " AT LINE ")
        self.assertRegex(line[42:], r"^ \d+ ")


class CasesAndTheEnd(unittest.TestCase):
    def test_another_case_starts_at_the_station_screen(self):
        work = ts.make_workdir()
        case = ts.lines("PENSACOL.TXT", "2024/06/01", "2024/06/02", "N") + NO_PRODUCTS
        result = ts.run(PROGRAM, TITLE_KEYS + case + ts.lines("Y") + case + ts.lines("n"), work)
        self.assertEqual(result.status, 0, result.stderr)
        stations = [s for s in result.snapshots if s.cursor == (12, 18)]
        self.assertEqual(len(stations), 2)
        self.assertEqual(stations[1].row(3),
                         "TIDAL CONSTANTS HAVE BEEN STORED FOR THE FOLLOWING CASES:")

    def test_input_that_ends_while_a_question_waits_gives_status_3(self):
        work = ts.make_workdir()
        result = ts.run(PROGRAM, TITLE_KEYS + ts.lines("BOSTON.TXT"), work)
        self.assertEqual(result.status, 3, result.stderr)
        self.assertEqual(result.last.row(14), "STARTING DATE (YYYY/MM/DD) =")

    def test_help_and_unknown_arguments(self):
        import subprocess
        done = subprocess.run([PROGRAM, "--help"], stdout=subprocess.PIPE, timeout=30)
        self.assertEqual(done.returncode, 0)
        self.assertIn(b"TIDE_PRINTER", done.stdout)
        done = subprocess.run([PROGRAM, "--bogus"], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=30)
        self.assertEqual(done.returncode, 2)


def all_products(station):
    keys = TITLE_KEYS + ts.lines(station, "2024/06/01", "2024/06/02", "N")
    keys += ts.lines("Y", "Y") + " "       # highs and lows, printed, continue key
    keys += ts.lines("Y", "Y") + " "       # hourly table, printed, continue key
    keys += ts.lines("Y", "Y", "1") + " "  # plot at 1 hour, printed, continue key
    keys += ts.lines("Y", "Y", "2024/06/01/12:30", "Q")
    return keys + ts.lines("N")


class NamesAtTheDataFilePrompt(unittest.TestCase):
    """A data file name in another case, and a catalogue id, at "DATA FILE NAME = "."""

    def screens_and_printout(self, typed, env=None):
        work = ts.make_workdir()
        before = sorted(os.listdir(work))
        result = ts.run(PROGRAM, all_products(typed), work, env=env)
        self.assertEqual(result.status, 0, result.stderr)
        after = sorted(n for n in os.listdir(work) if n != "PRINTER.PRN")
        self.assertEqual(after, before)  # nothing written but the printer's file
        text = "\n".join("\n".join(s.rows) for s in result.snapshots)
        prompt = "DATA FILE NAME = "
        return text.replace(prompt + typed, prompt + "<typed>"), result.printed

    def test_a_name_in_another_case_opens_the_one_file_that_matches(self):
        self.assertEqual(self.screens_and_printout("boston.txt"),
                         self.screens_and_printout("BOSTON.TXT"))

    def test_a_catalogue_id_runs_the_case_of_the_file_add_writes(self):
        # The shipped BOSTON.TXT is what tidepred-station add writes for noaa/8443970.
        installed = {"TIDE_STATIONS": ts.STATIONS_DIR}
        by_id = self.screens_and_printout("noaa/8443970", installed)
        self.assertEqual(by_id, self.screens_and_printout("BOSTON.TXT", installed))
        self.assertIn("BOSTON MA (8443970)", by_id[0])

    def test_words_or_a_partial_id_are_not_found(self):
        installed = {"TIDE_STATIONS": ts.STATIONS_DIR}
        for typed in ("Boston", "noaa/844397"):
            with self.subTest(typed=typed):
                work = ts.make_workdir()
                keys = TITLE_KEYS + ts.lines(typed, "BOSTON.TXT", "2024/06/01", "2024/06/01",
                                             "N") + NO_PRODUCTS + ts.lines("N")
                result = ts.run(PROGRAM, keys, work, env=installed)
                self.assertEqual(result.status, 0, result.stderr)
                s = result.containing("FILE NOT FOUND - RETYPE")
                self.assertIsNotNone(s)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
