#include "products/plot.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kernel.hpp"
#include "products/plot_rows.hpp"
#include "products/plot_scale.hpp"
#include "products/real_case.hpp"
#include "support/golden_file.hpp"
#include "support/test_console.hpp"

namespace tide {
namespace {

using testing::CaseRecord;
using testing::PrintedLines;
using testing::TestConsole;

constexpr char UpperHalf = static_cast<char>(223);
constexpr char LowerHalf = static_cast<char>(220);
constexpr char FullBlock = static_cast<char>(219);

// Printer lines before the label row of a height station: two control sequences,
// title, blank, name, blank, kind, blank, local time, blank.
constexpr std::size_t HeightHeaderLines = 10;
// After the header: label row, the empty line after it, top frame.
constexpr std::size_t RowsBeforePoints = 3;

std::vector<std::string> PointRows(const std::vector<std::string>& lines, std::size_t header) {
  const std::size_t first = header + RowsBeforePoints;
  // The bottom frame and the form feed end the lines.
  return {lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end() - 2};
}

// Where the two points of a row are: the upper half, and the lower half or the
// full block (then both are in one column).
std::pair<int, int> PointColumns(const std::string& row) {
  const std::size_t full = row.find(FullBlock);
  if (full != std::string::npos) return {static_cast<int>(full) + 1, static_cast<int>(full) + 1};
  return {static_cast<int>(row.find(UpperHalf)) + 1, static_cast<int>(row.find(LowerHalf)) + 1};
}

TEST(RunPlot, DrawsThirtySixRowsForHourlyPointsOverThreeDays) {
  // Interval 1 h over 72 h: points at 1.5, 2.5, ..., 71.5 and 72.5 h; rows centred
  // on multiples of 6 h are tick rows, those on 24, 48 and 72 h carry the date.
  CaseRecord program = testing::RealCase("SEATTLE.TXT", "2024/06/01", "2024/06/03");
  ASSERT_EQ(program.span.hourCount, 72);
  TestConsole tc("Y\r1\r ");
  EXPECT_EQ(RunPlot(program, tc.console), ProductEnd::Finished);

  const std::vector<std::string> lines = PrintedLines(tc.Printed());
  ASSERT_EQ(lines.size(), HeightHeaderLines + RowsBeforePoints + 36 + 2);
  EXPECT_EQ(lines[0], "\x1bt\x01");
  EXPECT_EQ(lines[1], "\x1bO");
  EXPECT_EQ(lines[2], "TIDE PREDICTION PROGRAM     2026-12-22");
  EXPECT_EQ(lines[4], "SEATTLE WA (9447130)");
  EXPECT_EQ(lines[6], "HEIGHTS IN FEET.");
  EXPECT_EQ(lines[8], "LOCAL STANDARD TIME - ADD ONE HOUR FOR DAYLIGHT SAVINGS TIME.");
  EXPECT_EQ(lines[HeightHeaderLines].substr(0, 4), "2024");
  EXPECT_EQ(lines[HeightHeaderLines + 1], "");
  EXPECT_EQ(lines[HeightHeaderLines + 2].substr(0, 9), "06/01   " + std::string(1, '\xDA'));
  EXPECT_EQ(lines.back(), "\f");

  const PlotScale scale = ComputePlotScale(program.station.z0, program.table.amplitudeSum);
  const std::vector<std::string> rows = PointRows(lines, HeightHeaderLines);
  const char* dates[] = {"06/02", "06/03", "06/04"};
  int dateRows = 0;
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const int middle = 2 * static_cast<int>(n) + 2;
    EXPECT_EQ(rows[n].size(), middle % 6 == 0 ? 79u : 80u) << "row centred on " << middle;
    if (middle % 24 == 0) {
      EXPECT_EQ(rows[n].substr(0, 5), dates[dateRows++]) << middle;
    } else {
      EXPECT_EQ(rows[n].substr(0, 5), "     ") << middle;
    }
    const double first = middle - 0.5;
    const auto [a, b] = PointColumns(rows[n]);
    EXPECT_EQ(a, PlotColumn(scale, EvaluatePrediction(program.table, first).value));
    EXPECT_EQ(b, PlotColumn(scale, EvaluatePrediction(program.table, first + 1).value));
  }
  EXPECT_EQ(dateRows, 3);
  EXPECT_EQ(lines[lines.size() - 2], BottomFrameRow(scale));

  // The screen: the last rows scrolled up under the continue prompt.
  EXPECT_EQ(tc.Row(23), BottomFrameRow(scale).substr(0, 79));  // rows are read trimmed
  EXPECT_EQ(tc.Row(25), std::string(26, ' ') + "HIT ANY KEY TO CONTINUE.");
  EXPECT_EQ(tc.keyboard.KeyWaits(), 1);
  EXPECT_TRUE(tc.keyboard.AllTyped());
}

TEST(RunPlot, DrawsTwentyFourRowsForHalfHoursOverOneDay) {
  // 0.5 h over one day: rows centred on 1, 2, ..., 24 h; tick rows at 6, 12, 18
  // and 24 h; one date label, on the row centred on 24 h.
  CaseRecord program = testing::RealCase("SEATTLE.TXT", "2024/06/01", "2024/06/01");
  TestConsole tc("Y\r0.5\r ");
  RunPlot(program, tc.console);
  const std::vector<std::string> rows = PointRows(PrintedLines(tc.Printed()), HeightHeaderLines);
  ASSERT_EQ(rows.size(), 24u);
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const std::size_t middle = n + 1;
    EXPECT_EQ(rows[n].size(), middle % 6 == 0 ? 79u : 80u) << middle;
    EXPECT_EQ(rows[n].substr(0, 5), middle == 24 ? "06/02" : "     ") << middle;
  }
}

TEST(RunPlot, DatesEveryRowForIntervalsOfTwelveHours) {
  // Rows centred on 24, 48 and 72 h: each a tick row and a date row.
  CaseRecord program = testing::RealCase("SEATTLE.TXT", "2024/06/29", "2024/07/01");
  TestConsole tc("Y\r12\r ");
  RunPlot(program, tc.console);
  const std::vector<std::string> rows = PointRows(PrintedLines(tc.Printed()), HeightHeaderLines);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].substr(0, 5), "06/30");
  EXPECT_EQ(rows[1].substr(0, 5), "07/01");
  EXPECT_EQ(rows[2].substr(0, 5), "07/02");
  for (const std::string& row : rows) EXPECT_EQ(row.size(), 79u);
}

TEST(RunPlot, PutsTheFramesTogetherWhenNoPointFitsBeforeTheEnd) {
  // 1.5 x 48 h reaches the 24 h of a one-day case: no point rows. On a fresh
  // screen the label row lands on row 9 for a height station.
  CaseRecord program = testing::RealCase("SEATTLE.TXT", "2024/10/05", "2024/10/05");
  TestConsole tc("Y\r48\r ");
  RunPlot(program, tc.console);
  const PlotScale scale = ComputePlotScale(program.station.z0, program.table.amplitudeSum);
  EXPECT_EQ(tc.Row(5), "HEIGHTS IN FEET.");
  EXPECT_EQ(tc.Row(9),
            LabelRow(scale, 2024).substr(0, LabelRow(scale, 2024).find_last_not_of(' ') + 1));
  EXPECT_EQ(tc.Row(10).substr(0, 5), "10/05");
  EXPECT_EQ(tc.Row(11), BottomFrameRow(scale).substr(0, 79));
  const std::vector<std::string> lines = PrintedLines(tc.Printed());
  ASSERT_EQ(lines.size(), HeightHeaderLines + RowsBeforePoints + 2);
  EXPECT_EQ(lines[HeightHeaderLines + 3], BottomFrameRow(scale));
}

TEST(RunPlot, ShowsTheAzimuthsOfACurrentStation) {
  CaseRecord program = testing::RealCase("CHASHARB.TXT", "2026/12/15", "2026/12/15");
  TestConsole tc("N\r48\r ");
  RunPlot(program, tc.console);
  EXPECT_EQ(tc.Row(3), "CHARLESTON HARBOR OFF FORT SUMTER SC CURRENT (ACT6651)");
  EXPECT_EQ(tc.Row(5), "CURRENTS IN KNOTS.");
  EXPECT_EQ(tc.Row(7), "LOCAL STANDARD TIME - ADD ONE HOUR FOR DAYLIGHT SAVINGS TIME.");
  EXPECT_EQ(tc.Row(9), "AZIMUTH AT FLOOD (+) =       313           AT EBB (-) =  133");
  EXPECT_EQ(tc.Row(11).substr(0, 4), "2026");
  EXPECT_EQ(tc.Row(12).substr(0, 5), "12/15");
  EXPECT_EQ(tc.Printed(), "");
}

TEST(RunPlot, StopsAtOnceOnQuitWithAFormFeedOnlyWhenPrinting) {
  for (const bool printing : {true, false}) {
    CaseRecord program = testing::RealCase("SEATTLE.TXT", "2024/06/01", "2024/06/03");
    TestConsole tc(printing ? "Y\r1\r" : "N\r1\r");
    tc.keyboard.QuitAtPoll(5);
    EXPECT_EQ(RunPlot(program, tc.console), ProductEnd::Quit);
    EXPECT_EQ(tc.keyboard.Polls(), 5);
    EXPECT_EQ(tc.keyboard.KeyWaits(), 0);  // no continue prompt
    EXPECT_EQ(tc.Row(25).find("HIT ANY KEY"), std::string::npos);
    if (!printing) {
      EXPECT_EQ(tc.Printed(), "");
      continue;
    }
    const std::vector<std::string> lines = PrintedLines(tc.Printed());
    // Five point rows, then the form feed; no bottom frame.
    ASSERT_EQ(lines.size(), HeightHeaderLines + RowsBeforePoints + 5 + 1);
    EXPECT_EQ(lines.back(), "\f");
    EXPECT_EQ(lines[lines.size() - 2].substr(8, 1), "\xB3");
  }
}

TEST(RunPlot, RefusesAnEmptyZeroOrNegativeIntervalAtItsPrompt) {
  // Such an interval would never reach the end of the case: each is refused
  // like a non-numeric one, and the plot then runs at 48 hours without rows.
  CaseRecord program = testing::RealCase("SEATTLE.TXT", "2024/06/01", "2024/06/01");
  TestConsole tc("Y\r\r0\r-2\r-0.5E-3\r0.0\r48\r ");
  tc.keyboard.QuitAtPoll(1000);
  RunPlot(program, tc.console);
  EXPECT_EQ(tc.keyboard.Polls(), 0);
  EXPECT_TRUE(tc.keyboard.AllTyped());
  EXPECT_EQ(tc.keyboard.KeyWaits(), 1);
  const std::vector<std::string> lines = PrintedLines(tc.Printed());
  EXPECT_EQ(lines.size(), HeightHeaderLines + RowsBeforePoints + 1 + 1);  // bottom frame, form feed
}

TEST(RunPlot, AsksForTheIntervalAgainUntilItIsANumber) {
  CaseRecord program = testing::RealCase("SEATTLE.TXT", "2024/06/01", "2024/06/01");
  TestConsole tc("N\rabc\r1,2\r48\r ");
  tc.keyboard.QuitAtPoll(1000);  // had a refused answer been taken as 0, rows would never end
  RunPlot(program, tc.console);
  EXPECT_EQ(tc.keyboard.Polls(), 0);
  EXPECT_TRUE(tc.keyboard.AllTyped());
  EXPECT_EQ(tc.keyboard.KeyWaits(), 1);
}

TEST(RunPlot, DrawsAFlatStationAsAStraightLineAndEnds) {
  // No amplitudes and no mean level: the axis 0 to 1, the line on the left frame.
  CaseRecord program = testing::HandBuiltCase(0, 0, 0, "2024/06/01", "2024/06/01");
  TestConsole tc("Y\r1\r ");
  RunPlot(program, tc.console);
  const std::vector<std::string> rows = PointRows(PrintedLines(tc.Printed()), HeightHeaderLines);
  ASSERT_EQ(rows.size(), 12u);
  for (const std::string& row : rows) EXPECT_EQ(PointColumns(row), std::make_pair(9, 9));
  EXPECT_EQ(tc.keyboard.KeyWaits(), 1);
}

TEST(RunPlot, DrawsValuesBelowAPositiveBottomInColumnOne) {
  // z0 = 5 and an amplitude of 0.4: the axis 5 to 5.5, so the low water near
  // 4.6 is drawn at the left end instead of column -45.
  CaseRecord program = testing::HandBuiltCase(0, 5, 0.4, "2024/06/01", "2024/06/01");
  TestConsole tc("Y\r0.5\r ");
  RunPlot(program, tc.console);
  const std::vector<std::string> rows = PointRows(PrintedLines(tc.Printed()), HeightHeaderLines);
  ASSERT_EQ(rows.size(), 24u);
  int leftEnd = 0;
  for (const std::string& row : rows) {
    const auto [a, b] = PointColumns(row);
    if (a == 1) ++leftEnd;
    if (b == 1) ++leftEnd;
  }
  EXPECT_GT(leftEnd, 0);
  EXPECT_EQ(tc.keyboard.KeyWaits(), 1);
}

TEST(RunPlot, PrintsTheCheckedPlotOfAHeightStation) {
  testing::ExpectGoldenRun(RunPlot, {"SEATTLE.TXT", "2024/06/01", "2024/06/01", "Y\r1\r ",
                                     "plot_seattle_2024-06-01.prn"});
}

TEST(RunPlot, PrintsTheCheckedPlotOfACurrentStation) {
  testing::ExpectGoldenRun(RunPlot, {"CHASHARB.TXT", "2026/12/15", "2026/12/15", "Y\r0.5\r ",
                                     "plot_chasharb_2026-12-15.prn"});
}

TEST(RunPlot, PrintsTheCheckedPlotOfASquareRootCurrent) {
  testing::ExpectGoldenRun(RunPlot, {testing::SquareRootCurrentFixture, "2024/03/10", "2024/03/10",
                                     "Y\r1\r ", "plot_sqrtcur_2024-03-10.prn"});
}

}  // namespace
}  // namespace tide
