/*
 * Drives the given-times product through a scripted console and checks what it leaves on the
 * screen and on paper. The script's first answer, Y or N, decides whether there is a printer copy;
 * the answers after it are date/time entries, and a quit answer ends the run. Expected rows are
 * built from the same kernel evaluation the program uses, so the layout tests pin columns,
 * rounding and the conversion of an entry to hours, while the golden files at the end pin the tide
 * values themselves. Accepted entries cost one keyboard poll, rejected ones none.
 */
#include "products/given_times.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/number_format.hpp"
#include "engine/kernel.hpp"
#include "products/real_case.hpp"
#include "support/golden_file.hpp"
#include "support/test_console.hpp"

namespace tide {
namespace {

using testing::CaseRecord;
using testing::PrintedLines;
using testing::TestConsole;

std::string Blanks(std::size_t count) {
  return std::string(count, ' ');
}

// The column headings at 13, 36, 46 and 56.
const std::string HeadingLine = Blanks(12) + "YYYY/MM/DD/HH:MM.MM" + Blanks(4) + "HT/CUR" +
                                Blanks(4) + "RATE" + Blanks(6) + "ACCEL.";

// The three values from column 36, as the screen or the paper shows them.
std::string Values(const Prediction& p, std::string_view heightPicture) {
  // The height field is 8 wide (columns 36 to 43), whatever the picture: "###.##" gets 2 blanks
  // after it, "###.#" gets 3, so the rate starts in column 44 on both devices. The subtraction is
  // unsigned, so the formatted height must not exceed 8 characters.
  std::string text = FormatPicture(heightPicture, p.value);
  text +=
      Blanks(static_cast<std::size_t>(44 - 36) - text.size()) + FormatPicture("###.###", p.rate);
  // The rate takes 7 columns, 44 to 50, and 3 blanks lead to the acceleration at column 54.
  text += Blanks(54 - 44 - 7) + FormatPicture("###.###", p.acceleration);
  return text;
}

// With an ending date of 06/03, entries are accepted through 06/04, the day after the end; the
// tests below rely on that limit.
CaseRecord SeattleCase() {
  return testing::RealCase("SEATTLE.TXT", "2024/06/01", "2024/06/03");
}

// t is in hours since 00:00 of the starting date, so 12.5 stands for 12:30 on the first day.
Prediction At(const CaseRecord& program, double t) {
  return EvaluatePrediction(program.table, t);
}

TEST(RunGivenTimes, LaysOutTheHeightStationPage) {
  CaseRecord program = SeattleCase();
  // N turns the printer copy off, which is why the last check expects no printed bytes at all.
  TestConsole tc("N\rQ\r");
  EXPECT_EQ(RunGivenTimes(program, tc.console), ProductEnd::Quit);
  EXPECT_EQ(tc.Row(1), Blanks(19) + "TIDE PREDICTION PROGRAM" + Blanks(14) + "2026-12-22");
  EXPECT_EQ(tc.Row(3), "SEATTLE WA (9447130)");
  EXPECT_EQ(tc.Row(5), "HEIGHTS IN FEET.");
  EXPECT_EQ(tc.Row(7), "LOCAL STANDARD TIME - ADD ONE HOUR FOR DAYLIGHT SAVINGS TIME.");
  EXPECT_EQ(tc.Row(8), "");
  EXPECT_EQ(tc.Row(9), "");
  EXPECT_EQ(tc.Row(10), HeadingLine);
  EXPECT_EQ(tc.Row(11), "");
  EXPECT_EQ(tc.Row(12), "DATE/TIME = Q");
  EXPECT_EQ(tc.Row(25), Blanks(26) + "TYPE 'Q' TO QUIT.");
  EXPECT_EQ(tc.Printed(), "");
}

TEST(RunGivenTimes, LaysOutTheCurrentStationPageWithItsAzimuths) {
  CaseRecord program = testing::RealCase("CHASHARB.TXT", "2026/12/15", "2026/12/15");
  TestConsole tc("N\rq\r");
  RunGivenTimes(program, tc.console);
  EXPECT_EQ(tc.Row(5), "CURRENTS IN KNOTS.");
  // The azimuth line takes row 9, which pushes the column headings from row 10 to 11 and the first
  // entry from row 12 to 13.
  EXPECT_EQ(tc.Row(9), "AZIMUTH AT FLOOD (+) =       313           AT EBB (-) =  133");
  EXPECT_EQ(tc.Row(10), "");
  EXPECT_EQ(tc.Row(11), HeadingLine);
  EXPECT_EQ(tc.Row(13), "DATE/TIME = q");
}

TEST(RunGivenTimes, ContinuesTheEntryLineWithTheValues) {
  CaseRecord program = SeattleCase();
  TestConsole tc("N\r2024/06/01/12:30\r2024/06/04/23:00\rquit\r");
  // The prompt is 12 characters and the entry 16, so 7 blanks bring the line to column 35 and the
  // height starts in column 36. The second entry is 3 days and 23 hours after the start: 3 * 24 +
  // 23 = 95.
  RunGivenTimes(program, tc.console);
  EXPECT_EQ(tc.Row(12),
            "DATE/TIME = 2024/06/01/12:30" + Blanks(7) + Values(At(program, 12.5), "###.##"));
  EXPECT_EQ(tc.Row(13),
            "DATE/TIME = 2024/06/04/23:00" + Blanks(7) + Values(At(program, 95), "###.##"));
  EXPECT_EQ(tc.Row(14), "DATE/TIME = quit");
  // One poll follows each of the two accepted entries; the quit answer adds none.
  EXPECT_EQ(tc.keyboard.Polls(), 2);
}

TEST(RunGivenTimes, MovesTheValuesToTheNextLineWhenTheEntryReachesColumnThirtySix) {
  CaseRecord program = SeattleCase();
  // 23 characters end in column 35; 24 reach column 36.
  TestConsole tc("Y\r2024/06/01/12:30.000000\r2024/06/01/12:30.0000000\rQ\r");
  RunGivenTimes(program, tc.console);
  // The extra zeros only lengthen the entry: both read as 30 minutes, so one prediction serves
  // both rows.
  const Prediction p = At(program, 12.5);
  EXPECT_EQ(tc.Row(12), "DATE/TIME = 2024/06/01/12:30.000000" + Values(p, "###.##"));
  EXPECT_EQ(tc.Row(13), "DATE/TIME = 2024/06/01/12:30.0000000");
  EXPECT_EQ(tc.Row(14), Blanks(35) + Values(p, "###.##"));
  EXPECT_EQ(tc.Row(15), "DATE/TIME = Q");

  const std::vector<std::string> lines = PrintedLines(tc.Printed());
  // Guards the indexing from the end below, since size() - 4 would wrap on a shorter list.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 4], "DATE/TIME = 2024/06/01/12:30.000000" + Values(p, "###.#"));
  EXPECT_EQ(lines[lines.size() - 3], "DATE/TIME = 2024/06/01/12:30.0000000");
  EXPECT_EQ(lines[lines.size() - 2], Blanks(35) + Values(p, "###.#"));
  EXPECT_EQ(lines.back(), "\f");
}

TEST(RunGivenTimes, RejectsDatesOutsideTheCaseWithNothingOnPaper) {
  CaseRecord program = SeattleCase();
  TestConsole tc("Y\r2024/06/05/00:00\r2024/05/31/23:00\r\rQ\r");
  RunGivenTimes(program, tc.console);
  EXPECT_EQ(tc.Row(12), "DATE/TIME = 2024/06/05/00:00");
  EXPECT_EQ(tc.Row(13), "DATE NOT WITHIN START/END INTERVAL");
  EXPECT_EQ(tc.Row(14), "DATE/TIME = 2024/05/31/23:00");
  EXPECT_EQ(tc.Row(15), "DATE NOT WITHIN START/END INTERVAL");
  // Rows are compared without their trailing blanks, so the prompt's last blank is absent here.
  EXPECT_EQ(tc.Row(16), "DATE/TIME =");  // an empty entry is not Q
  EXPECT_EQ(tc.Row(17), "DATE NOT WITHIN START/END INTERVAL");
  EXPECT_EQ(tc.Row(18), "DATE/TIME = Q");
  // Three entries were rejected and the product never polled for a quit, so polling belongs to the
  // accepted path.
  EXPECT_EQ(tc.keyboard.Polls(), 0);

  // Headings, then exactly one form feed.
  const std::vector<std::string> lines = PrintedLines(tc.Printed());
  // Eleven heading lines, counting the blank one under the column headings, plus the form feed
  // line; a rejected entry or its message on paper would raise the count.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "TIDE PREDICTION PROGRAM     2026-12-22");
  EXPECT_EQ(lines[9], HeadingLine);
  EXPECT_EQ(lines[11], "\f");
  EXPECT_EQ(tc.Printed().substr(tc.Printed().size() - 3), "\f\r\n");
}

TEST(RunGivenTimes, StopsAtTheQuitPollWithOneFormFeedOnlyWhenPrinting) {
  for (const bool printing : {true, false}) {
    CaseRecord program = SeattleCase();
    TestConsole tc(std::string(printing ? "Y\r" : "N\r") +
                   "2024/06/01/01:00\r2024/06/01/02:00\r2024/06/01/03:00\r");
    // The second poll answers with a quit. It comes after the values of 02:00 are out, so that row
    // must still be complete on paper.
    tc.keyboard.QuitAtPoll(2);
    EXPECT_EQ(RunGivenTimes(program, tc.console), ProductEnd::Quit);
    EXPECT_EQ(tc.keyboard.Polls(), 2);
    EXPECT_FALSE(tc.keyboard.AllTyped());  // the third entry is never read
    if (!printing) {
      EXPECT_EQ(tc.Printed(), "");
      continue;
    }
    const std::vector<std::string> lines = PrintedLines(tc.Printed());
    // Eleven heading lines, the two entries made before the quit, and the form feed.
    ASSERT_EQ(lines.size(), 11u + 2 + 1);
    EXPECT_EQ(lines[11],
              "DATE/TIME = 2024/06/01/01:00" + Blanks(7) + Values(At(program, 1), "###.#"));
    EXPECT_EQ(lines[12],
              "DATE/TIME = 2024/06/01/02:00" + Blanks(7) + Values(At(program, 2), "###.#"));
    EXPECT_EQ(lines[13], "\f");
  }
}

TEST(RunGivenTimes, ShowsTwoDecimalsOnScreenAndOneOnPaper) {
  // A station with only a mean level of -1.234: rate and acceleration 0.
  CaseRecord program = testing::HandBuiltCase(0, -1.234, 0, "2024/06/01", "2024/06/01");
  TestConsole tc("Y\r2024/06/01/06:00\rQ\r");
  RunGivenTimes(program, tc.console);
  // The same level rounds to -1.23 on screen and -1.2 on paper. The shorter paper height is
  // followed by one more blank, so the rate and acceleration do not move.
  EXPECT_EQ(tc.Row(12), "DATE/TIME = 2024/06/01/06:00" + Blanks(7) + " -1.23    0.000     0.000");
  const std::vector<std::string> lines = PrintedLines(tc.Printed());
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[11], "DATE/TIME = 2024/06/01/06:00" + Blanks(7) + " -1.2     0.000     0.000");
}

TEST(RunGivenTimes, PrintsTheCheckedResultsOfAHeightStation) {
  // The entries cover a rejected date, the day after the end, a fraction of a minute, text after
  // the minutes and a date with no time (00:00). "2024/06/03/18:45 SPRING LOW" is 27 characters,
  // past the 23 that fit before column 36, so its values go on the next line.
  testing::ExpectGoldenRun(
      RunGivenTimes,
      {"SEATTLE.TXT", "2024/06/01", "2024/06/03",
       "Y\r2024/06/01/12:30\r2024/06/05/00:00\r2024/06/04/23:00\r2024/06/02/06:15.5\r"
       "2024/06/03/18:45 SPRING LOW\r2024/06/01\rQ\r",
       "given_times_seattle_2024-06-01.prn"});
}

TEST(RunGivenTimes, PrintsTheCheckedResultsOfACurrentStation) {
  // For a one-day case 2026/12/16 is the day after the end and still accepted, at hour 24;
  // 2026/12/17 is rejected.
  testing::ExpectGoldenRun(
      RunGivenTimes,
      {"CHASHARB.TXT", "2026/12/15", "2026/12/15",
       "Y\r2026/12/15/08:55\r2026/12/15/11:05\r2026/12/16/00:00\r2026/12/17/00:00\rQ\r",
       "given_times_chasharb_2026-12-15.prn"});
}

TEST(RunGivenTimes, PrintsTheCheckedResultsOfASquareRootCurrent) {
  // Hour 36, noon of the day after the end, is accepted, while 23:59 of the day before the start
  // is rejected although it is only a minute early.
  testing::ExpectGoldenRun(
      RunGivenTimes,
      {testing::SquareRootCurrentFixture, "2024/03/10", "2024/03/10",
       "Y\r2024/03/10/00:00\r2024/03/10/06:30\r2024/03/11/12:00\r2024/03/09/23:59\rQ\r",
       "given_times_sqrtcur_2024-03-10.prn"});
}

}  // namespace
}  // namespace tide
