/*
 * Runs the hourly table product on a scripted console and checks its page layout, its row
 * structure and the ways it can end. The table holds six values to a row and four rows to a day,
 * with the date label on the first row only, and the keyboard is polled once per value, so a poll
 * number tells exactly where a quit lands. A normal end prints the label of the day after the case
 * and waits for one key; a quit skips that wait. Both close the paper with a single form feed.
 */
#include "products/hourly_table.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/number_format.hpp"
#include "engine/kernel.hpp"
#include "products/real_case.hpp"
#include "support/case_fixture.hpp"
#include "support/test_console.hpp"

namespace tide {
namespace {

using testing::CaseRecord;
using testing::SetUpCase;
using testing::ShippedStation;
using testing::TestConsole;

// Results are copied out here because the console they come from lives only as long as RunTable.
struct TableRun {
  std::string printed;
  int keyWaits = 0;
  int polls = 0;
  bool quitRequested = false;
};

TableRun RunTable(CaseRecord& program, bool print, int quitAtPoll = 0) {
  // The blank after the return is the key that answers the continue prompt at a normal end.
  TestConsole tc(print ? "Y\r " : "N\r ");
  if (quitAtPoll > 0) tc.keyboard.QuitAtPoll(quitAtPoll);
  const ProductEnd end = RunHourlyTable(program, tc.console);
  return {tc.Printed(), tc.keyboard.KeyWaits(), tc.keyboard.Polls(), end == ProductEnd::Quit};
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // Moving on by one character, not by the length of the part, also counts overlapping matches:
  // "aa" occurs twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  // The length test must come first: the unsigned subtraction after it would wrap for a text
  // shorter than the tail.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(HourlyTable, PrinterCopiesMatchTheCheckedGoldenFiles) {
  const testing::GoldenRun runs[] = {
      {ShippedStation("BOSTON.TXT"), "2026/12/01", "2026/12/02", "Y\r ", "boston_hourly.prn"},
      {ShippedStation("CHASHARB.TXT"), "2026/12/15", "2026/12/16", "Y\r ", "chasharb_hourly.prn"},
      {testing::SquareRootCurrentFixture, "2026/12/31", "2027/01/01", "Y\r ", "sqrtcur_hourly.prn"},
  };
  for (const testing::GoldenRun& run : runs) {
    // The returned 1 is the number of continue prompts. The third case runs over New Year, so its
    // labels must change year as well.
    EXPECT_EQ(testing::ExpectGoldenRun(RunHourlyTable, run), 1) << "continue prompt";
  }
}

TEST(HourlyTable, HeightScreenHasTheHourHeaderOnRowsTenToThirteen) {
  CaseRecord program;
  SetUpCase(program, ShippedStation("BOSTON.TXT"), "2026/12/01", "2026/12/01");
  TestConsole tc("N\r");
  // Six polls let the first row of values finish. The script needs no key for the continue prompt,
  // because a quit does not reach it.
  tc.keyboard.QuitAtPoll(6);
  RunHourlyTable(program, tc.console);
  EXPECT_EQ(tc.Row(3), "BOSTON MA (8443970)");
  EXPECT_EQ(tc.Row(5), "HOURLY HEIGHTS IN FEET.");
  EXPECT_EQ(tc.Row(7), "LOCAL STANDARD TIME - ADD ONE HOUR FOR DAYLIGHT SAVINGS TIME.");
  // "## HRS   " from column 18, six to a row.
  EXPECT_EQ(tc.Row(10), "YEAR MO DA        0 HRS    1 HRS    2 HRS    3 HRS    4 HRS    5 HRS");
  EXPECT_EQ(tc.Row(11),
            std::string(17, ' ') + " 6 HRS    7 HRS    8 HRS    9 HRS   10 HRS   11 HRS");
  EXPECT_EQ(tc.Row(13),
            std::string(17, ' ') + "18 HRS   19 HRS   20 HRS   21 HRS   22 HRS   23 HRS");
  EXPECT_EQ(tc.Row(14), "");
  // Values from column 16 through "####.#   ": their units digit under the hour's.
  std::string values = "2026/12/01     ";
  for (int hour = 0; hour < 6; ++hour) {
    // The picture is 9 wide, like an hour heading. From column 16 its units digit falls in column
    // 19, the same as the units digit of "## HRS" starting in column 18.
    values += FormatPicture("####.#   ", EvaluatePrediction(program.table, hour).value);
  }
  while (values.back() == ' ') values.pop_back();
  EXPECT_EQ(tc.Row(15), values);
  EXPECT_EQ(tc.Row(25), std::string(26, ' ') + "TYPE 'Q' TO QUIT.");
  for (int row : {2, 4, 6, 8, 9}) EXPECT_EQ(tc.Row(row), "") << row;
}

TEST(HourlyTable, CurrentScreenShowsAzimuthsAndPutsTheFirstLabelOnRowSeventeen) {
  CaseRecord program;
  SetUpCase(program, ShippedStation("CHASHARB.TXT"), "2026/12/01", "2026/12/01");
  TestConsole tc("N\r");
  tc.keyboard.QuitAtPoll(1);
  RunHourlyTable(program, tc.console);
  EXPECT_EQ(tc.Row(5), "HOURLY CURRENTS IN KNOTS.");
  // The azimuth line and the blank rows around it move the hour header two rows down, from rows 10
  // to 13 to rows 12 to 15, and the first label from row 15 to 17.
  EXPECT_EQ(tc.Row(9), "AZIMUTH AT FLOOD (+) =       313           AT EBB (-) =  133");
  EXPECT_EQ(tc.Row(10), "");
  EXPECT_EQ(tc.Row(11), "");
  EXPECT_EQ(tc.Row(12).substr(0, 10), "YEAR MO DA");
  EXPECT_EQ(tc.Row(15).substr(17), "18 HRS   19 HRS   20 HRS   21 HRS   22 HRS   23 HRS");
  EXPECT_EQ(tc.Row(16), "");
  EXPECT_EQ(tc.Row(17).substr(0, 10), "2026/12/01");
}

TEST(HourlyTable, OneDayEndsWithTheNextDaysLabelAloneOnItsLine) {
  CaseRecord program;
  SetUpCase(program, ShippedStation("BOSTON.TXT"), "2026/12/01", "2026/12/01");
  ASSERT_EQ(program.span.hourCount, 24);
  const TableRun run = RunTable(program, true);
  EXPECT_EQ(run.polls, 24);
  // The day has four rows of values, but the label appears once, so the other three rows start
  // with blanks.
  EXPECT_EQ(Count(run.printed, "2026/12/01"), 1u);
  // The three blanks before the line end are the tail of the last value's picture, which paper
  // keeps. The form feed follows the next day's label directly, on the same line.
  EXPECT_TRUE(EndsWith(run.printed, "   \r\n\r\n2026/12/02\f\r\n"));
  EXPECT_EQ(run.keyWaits, 1);
}

TEST(HourlyTable, EndingBeforeStartingPrintsHeadingsHourHeaderAndFirstLabelOnly) {
  CaseRecord program;
  SetUpCase(program, ShippedStation("BOSTON.TXT"), "2026/12/05", "2026/12/01");
  ASSERT_LE(program.span.hourCount, 0);
  const TableRun run = RunTable(program, true);
  // With no hours to show, the label after the hour header is that of the starting date, and the
  // run still ends normally, with its continue prompt and no polls.
  EXPECT_TRUE(EndsWith(run.printed, "23 HRS   \r\n\r\n2026/12/05\f\r\n"));
  EXPECT_EQ(run.polls, 0);
  EXPECT_EQ(run.keyWaits, 1);
}

TEST(HourlyTable, QuitStopsInTheMiddleOfARowWithAFormFeedOnlyWhenPrinting) {
  for (const bool print : {true, false}) {
    CaseRecord program;
    SetUpCase(program, ShippedStation("BOSTON.TXT"), "2026/12/01", "2026/12/02");
    TestConsole tc(print ? "Y\r" : "N\r");
    tc.keyboard.QuitAtPoll(8);  // the second value of the second row
    EXPECT_EQ(RunHourlyTable(program, tc.console), ProductEnd::Quit);
    EXPECT_EQ(tc.keyboard.Polls(), 8);
    EXPECT_EQ(tc.keyboard.KeyWaits(), 0) << "no continue prompt";
    // 15 blanks stand where the label would be, then one full 9-wide value and the 6 visible
    // characters of the second, as the screen row is compared without trailing blanks.
    EXPECT_EQ(tc.Row(16).size(), 15u + 9 + 6) << "two values on the second row";
    EXPECT_EQ(tc.Row(17), "");
    if (print) {
      const std::string& printed = tc.Printed();
      // Starting at size() - 4 steps over the final line end, which begins at size() - 2, and
      // finds the one before the unfinished row.
      const std::size_t lastLine = printed.rfind("\r\n", printed.size() - 4);
      // Paper keeps the blanks after the second value, so both values count 9: 15 + 18 + 3 = 36
      // bytes.
      EXPECT_EQ(printed.substr(lastLine + 2).size(), 15u + 2 * 9 + 3) << "row, then FF CR LF";
      EXPECT_TRUE(EndsWith(printed, "   \f\r\n"));
      EXPECT_EQ(Count(printed, "\f"), 1u);
    } else {
      EXPECT_EQ(tc.Printed(), "");
    }
  }
}

TEST(HourlyTable, RunsThroughCasesLongerThanSixteenBitsOfHours) {
  // 2024/01/01 to 2027/12/31: 1461 days of 24 values, then the label of 2028/01/01.
  CaseRecord program;
  // 1461 days of 24 hours make 35064, above the 32767 a signed 16-bit count can hold.
  SetUpCase(program, ShippedStation("BOSTON.TXT"), "2024/01/01", "2027/12/31");
  ASSERT_EQ(program.span.hourCount, 35064);
  const TableRun run = RunTable(program, true);
  EXPECT_EQ(run.polls, 35064);
  // The line end before the label and the five blanks after it show that the leap day starts its
  // own row of values.
  EXPECT_EQ(Count(run.printed, "\r\n2024/02/29     "), 1u);
  EXPECT_EQ(Count(run.printed, "\r\n2027/12/31     "), 1u);
  EXPECT_TRUE(EndsWith(run.printed, "\r\n\r\n2028/01/01\f\r\n"));
  EXPECT_EQ(run.keyWaits, 1);
}

}  // namespace
}  // namespace tide
