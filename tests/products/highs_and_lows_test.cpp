#include "products/highs_and_lows.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/sign.hpp"
#include "engine/kernel.hpp"
#include "engine/turning_point.hpp"
#include "products/real_case.hpp"
#include "support/case_fixture.hpp"
#include "support/test_console.hpp"

namespace tide {
namespace {

using testing::CaseRecord;
using testing::PrintedLines;
using testing::SetUpCase;
using testing::ShippedStation;
using testing::TestConsole;

struct PrintedTurningPoint {
  std::string date;  // the label it stands under
  int hours = 0;
  int minutes = 0;
  double value = 0;
};

// The turning points of a printed table: date lines and their continuations.
std::vector<PrintedTurningPoint> ParseTurningPoints(const std::string& bytes) {
  std::vector<PrintedTurningPoint> points;
  std::string date;
  bool inTable = false;
  for (std::string line : PrintedLines(bytes)) {
    if (!line.empty() && line.back() == '\f') line.pop_back();
    if (line.rfind("YEAR MO DA", 0) == 0) {
      inTable = true;
      continue;
    }
    if (!inTable || line.empty()) continue;
    std::size_t column = 0;
    if (line[4] == '/') {
      date = line.substr(0, 10);
      column = 10;
    }
    for (; column + 16 <= line.size(); column += 16) {
      const std::string item = line.substr(column, 16);
      points.push_back({date, std::stoi(item.substr(5, 2)), std::stoi(item.substr(8, 2)),
                        std::stod(item.substr(10))});
    }
  }
  return points;
}

struct ProductRun {
  std::string printed;
  std::string screen;
  int keyWaits = 0;
  int polls = 0;
  bool quitRequested = false;
};

ProductRun RunProduct(CaseRecord& program, bool print, int quitAtPoll = 0) {
  TestConsole tc(print ? "Y\r " : "N\r ");
  if (quitAtPoll > 0) tc.keyboard.QuitAtPoll(quitAtPoll);
  const ProductEnd end = RunHighsAndLows(program, tc.console);
  return {tc.Printed(), tc.Rows(), tc.keyboard.KeyWaits(), tc.keyboard.Polls(),
          end == ProductEnd::Quit};
}

TEST(HighsAndLows, PrinterCopiesMatchTheCheckedGoldenFiles) {
  const testing::GoldenRun runs[] = {
      {ShippedStation("BOSTON.TXT"), "2026/12/01", "2026/12/03", "Y\r ", "boston_highs_lows.prn"},
      {ShippedStation("CHASHARB.TXT"), "2026/12/14", "2026/12/16", "Y\r ",
       "chasharb_floods_ebbs.prn"},
      {testing::SquareRootCurrentFixture, "2026/12/03", "2026/12/05", "Y\r ",
       "sqrtcur_floods_ebbs.prn"},
  };
  for (const testing::GoldenRun& run : runs) {
    EXPECT_EQ(testing::ExpectGoldenRun(RunHighsAndLows, run), 1) << "continue prompt";
  }
}

TEST(HighsAndLows, HeightScreenPutsTheFirstLabelOnRowEleven) {
  CaseRecord program;
  SetUpCase(program, ShippedStation("BOSTON.TXT"), "2026/12/01", "2026/12/01");
  TestConsole tc("N\r");
  tc.keyboard.QuitAtPoll(1);
  RunHighsAndLows(program, tc.console);
  // Title from column 20, the heading date in the zone at column 57.
  EXPECT_EQ(tc.Row(1),
            std::string(19, ' ') + "TIDE PREDICTION PROGRAM" + std::string(14, ' ') + "2026-12-22");
  EXPECT_EQ(tc.Row(3), "BOSTON MA (8443970)");
  EXPECT_EQ(tc.Row(5), "HIGHS AND LOWS IN FEET.");
  EXPECT_EQ(tc.Row(7), "LOCAL STANDARD TIME - ADD ONE HOUR FOR DAYLIGHT SAVINGS TIME.");
  EXPECT_EQ(tc.Row(9), "YEAR MO DA     TIME    HT      TIME    HT      TIME    HT      TIME    HT");
  EXPECT_EQ(tc.Row(10), "");
  EXPECT_EQ(tc.Row(11).substr(0, 15), "2026/12/01     ");
  EXPECT_EQ(tc.Row(11)[17], ':');  // hours under the first TIME, at column 16
  EXPECT_EQ(tc.Row(25), std::string(26, ' ') + "TYPE 'Q' TO QUIT.");
  for (int row : {2, 4, 6, 8}) EXPECT_EQ(tc.Row(row), "") << row;
}

TEST(HighsAndLows, CurrentScreenShowsAzimuthsAndPutsTheFirstLabelOnRowThirteen) {
  CaseRecord program;
  SetUpCase(program, ShippedStation("CHASHARB.TXT"), "2026/12/01", "2026/12/01");
  TestConsole tc("N\r ");
  RunHighsAndLows(program, tc.console);
  EXPECT_EQ(tc.Row(3), "CHARLESTON HARBOR OFF FORT SUMTER SC CURRENT (ACT6651)");
  EXPECT_EQ(tc.Row(5), "FLOOD(+) AND EBB(-) IN KNOTS.");
  EXPECT_EQ(tc.Row(7), "LOCAL STANDARD TIME - ADD ONE HOUR FOR DAYLIGHT SAVINGS TIME.");
  // Four print zones: text at 1, 313 at 29 (after its sign blank), text at 43, 133 at 57.
  EXPECT_EQ(tc.Row(9), "AZIMUTH AT FLOOD =           313           AT EBB =      133");
  EXPECT_EQ(tc.Row(11),
            "YEAR MO DA     TIME    CUR     TIME    CUR     TIME    CUR     TIME    CUR");
  EXPECT_EQ(tc.Row(12), "");
  EXPECT_EQ(tc.Row(13).substr(0, 10), "2026/12/01");
  EXPECT_EQ(tc.Row(25), std::string(26, ' ') + "HIT ANY KEY TO CONTINUE.");
}

TEST(HighsAndLows, FindsTheDecemberMaximumFloodAtCharlestonThatDampedStepsMiss) {
  // December 2026 at CHARLESTON: on the 15th the maximum flood near 08:55 of
  // about 1.3 knots (independent predictors) must be listed, and the 11:05
  // where the damped steps stall must not appear twice.
  CaseRecord program;
  SetUpCase(program, ShippedStation("CHASHARB.TXT"), "2026/12/01", "2026/12/31");
  const ProductRun run = RunProduct(program, true);
  const std::vector<PrintedTurningPoint> points = ParseTurningPoints(run.printed);
  ASSERT_FALSE(points.empty());

  bool floodFound = false;
  for (const PrintedTurningPoint& p : points) {
    if (p.date != "2026/12/15") continue;
    EXPECT_FALSE(p.hours == 11 && p.minutes == 5) << "a stalled refinement";
    const int minute = p.hours * 60 + p.minutes;
    if (minute >= 8 * 60 + 50 && minute <= 9 * 60) {
      floodFound = true;
      EXPECT_NEAR(p.value, 1.3, 0.11);
    }
  }
  EXPECT_TRUE(floodFound);

  // Times keep rising through the month: no turning point printed twice.
  for (std::size_t k = 1; k < points.size(); ++k) {
    const auto at = [](const PrintedTurningPoint& p) {
      return std::make_tuple(p.date, p.hours * 60 + p.minutes);
    };
    EXPECT_LT(at(points[k - 1]), at(points[k])) << "turning point " << k;
  }
}

TEST(HighsAndLows, EveryTurningPointAtCharlestonInDecemberIsARootOfTheRate) {
  // The search against a 0.01-hour scan of the rate's sign over the month.
  CaseRecord program;
  SetUpCase(program, ShippedStation("CHASHARB.TXT"), "2026/12/01", "2026/12/31");
  const Curve curve = [&program](HoursSinceStart t) {
    return EvaluatePrediction(program.table, t);
  };
  const double hourCount = program.span.hourCount;

  std::vector<double> found;
  HoursSinceStart t = 0;
  double reference = curve(0).rate;
  while (t < hourCount) {
    const std::optional<CurvePoint> point = FindTurningPoint(curve, t, reference, hourCount + 24);
    ASSERT_TRUE(point.has_value());
    t = point->time;
    reference = point->prediction.acceleration * ReferenceInterval;
    if (t < hourCount) found.push_back(t);
  }
  std::vector<double> scanned;
  for (double s = 0; s < hourCount; s += 0.01) {
    if (Sign(curve(s).rate) != Sign(curve(s + 0.01).rate)) scanned.push_back(s + 0.005);
  }
  ASSERT_EQ(found.size(), scanned.size());
  for (std::size_t k = 0; k < found.size(); ++k) {
    EXPECT_NEAR(found[k], scanned[k], 0.0076) << "turning point " << k;
  }
}

TEST(HighsAndLows, SquareRootCurrentsTurnWhereTheSumTurnsAndPrintTheRootedValue) {
  // The same constants read as kind 1 and as kind 2: the same times; the kind 2
  // value is the signed root of the kind 1 value less z0, plus z0 (to print rounding).
  CaseRecord rooted;
  SetUpCase(rooted, testing::SquareRootCurrentFixture, "2026/12/03", "2026/12/04");
  ASSERT_EQ(rooted.station.kind, 2);
  CaseRecord plain = rooted;
  plain.station.kind = 1;
  plain.table.kind = CurveKind::Currents;
  const std::vector<PrintedTurningPoint> r = ParseTurningPoints(RunProduct(rooted, true).printed);
  const std::vector<PrintedTurningPoint> p = ParseTurningPoints(RunProduct(plain, true).printed);
  ASSERT_EQ(r.size(), p.size());
  const double z0 = rooted.station.z0;
  for (std::size_t k = 0; k < r.size(); ++k) {
    EXPECT_EQ(r[k].date, p[k].date);
    EXPECT_EQ(r[k].hours * 60 + r[k].minutes, p[k].hours * 60 + p[k].minutes);
    const double sum = p[k].value - z0;
    const double root = (sum < 0 ? -std::sqrt(-sum) : std::sqrt(sum)) + z0;
    EXPECT_NEAR(r[k].value, root, 0.07) << "turning point " << k;
  }
}

TEST(HighsAndLows, EndingBeforeStartingPrintsHeadingsAndTheFirstLabelOnly) {
  CaseRecord program;
  SetUpCase(program, ShippedStation("BOSTON.TXT"), "2026/12/05", "2026/12/03");
  ASSERT_LE(program.span.hourCount, 0);
  const ProductRun run = RunProduct(program, true);
  const std::string tail =
      "YEAR MO DA     TIME    HT      TIME    HT      TIME    HT      TIME    HT"
      "\r\n\r\n2026/12/05\f\r\n";
  ASSERT_GE(run.printed.size(), tail.size());
  EXPECT_EQ(run.printed.substr(run.printed.size() - tail.size()), tail);
  EXPECT_EQ(run.polls, 0);
  EXPECT_EQ(run.keyWaits, 1);
}

TEST(HighsAndLows, TheLastSearchRunsPastTheEndOfTheCase) {
  // The first turning point after the case is printed under the next day's label.
  CaseRecord program;
  SetUpCase(program, ShippedStation("BOSTON.TXT"), "2026/12/01", "2026/12/01");
  const ProductRun run = RunProduct(program, true);
  const std::vector<PrintedTurningPoint> points = ParseTurningPoints(run.printed);
  ASSERT_GE(points.size(), 2u);
  EXPECT_EQ(points.back().date, "2026/12/02");
  EXPECT_EQ(points[points.size() - 2].date, "2026/12/01");
}

TEST(HighsAndLows, OneConstituentS2StationTurnsAtTheSameMinutesEveryDay) {
  // S2 alone (30 degrees an hour, V0+u 0) with epoch 0.27 degrees turns at 6k -
  // 0.009 hours; with the 0.00833-hour addend that is minute 59 of the hour
  // before: 05:59 low, 11:59 high, 17:59 low, 23:59 high on every day (hand
  // computation), the first after the case on the day after. The walk points
  // fall on the turning points here, where a bisection would move them to the
  // next minute.
  CaseRecord program;
  SetUpCase(program, std::string(TIDE_SOURCE_DIR) + "/tests/fixtures/products/S2ONLY.TXT",
            "2026/12/01", "2026/12/03");
  const std::vector<PrintedTurningPoint> points =
      ParseTurningPoints(RunProduct(program, true).printed);
  ASSERT_EQ(points.size(), 13u);
  for (std::size_t k = 0; k < points.size(); ++k) {
    const std::string day = "2026/12/0" + std::to_string(1 + k / 4);
    EXPECT_EQ(points[k].date, day) << "turning point " << k;
    EXPECT_EQ(points[k].hours, 5 + 6 * static_cast<int>(k % 4)) << "turning point " << k;
    EXPECT_EQ(points[k].minutes, 59) << "turning point " << k;
    EXPECT_EQ(points[k].value, k % 2 == 0 ? -1.0 : 1.0) << "turning point " << k;
  }
}

TEST(HighsAndLows, QuitStopsAtOnceWithAFormFeedOnlyWhenPrinting) {
  for (const bool print : {true, false}) {
    for (const int k : {1, 3, 6}) {
      CaseRecord program;
      SetUpCase(program, ShippedStation("BOSTON.TXT"), "2026/12/01", "2026/12/05");
      const ProductRun run = RunProduct(program, print, k);
      EXPECT_TRUE(run.quitRequested);
      EXPECT_EQ(run.polls, k);
      EXPECT_EQ(run.keyWaits, 0) << "no continue prompt";
      if (print) {
        EXPECT_EQ(ParseTurningPoints(run.printed).size(), static_cast<std::size_t>(k));
        EXPECT_EQ(run.printed.substr(run.printed.size() - 3), "\f\r\n");
        EXPECT_EQ(run.printed.find('\f'), run.printed.size() - 3) << "one form feed";
      } else {
        EXPECT_EQ(run.printed, "");
      }
    }
  }
}

TEST(HighsAndLows, ACurveThatNeverTurnsEndsNormallyADayAfterTheCase) {
  // All amplitudes 0: the rate is 0 everywhere and never changes sign.
  for (const double kind : {0.0, 1.0, 2.0}) {
    CaseRecord program;
    program.station.name = "FLAT WATER";
    program.station.kind = kind;
    program.station.z0 = 1.5;
    SetUpCase(program, "2026/12/01", "2026/12/02");
    const ProductRun run = RunProduct(program, true);
    EXPECT_FALSE(run.quitRequested);
    EXPECT_EQ(run.polls, 0);
    EXPECT_EQ(run.keyWaits, 1);
    EXPECT_TRUE(ParseTurningPoints(run.printed).empty());
    EXPECT_EQ(run.printed.substr(run.printed.size() - 15), "\r\n2026/12/01\f\r\n");
  }
}

TEST(HighsAndLows, RunsThroughCasesLongerThanSixteenBitsOfHours) {
  // 2024/01/01 to 2027/12/31 is 1461 days, 35064 hours.
  CaseRecord program;
  SetUpCase(program, ShippedStation("BOSTON.TXT"), "2024/01/01", "2027/12/31");
  ASSERT_EQ(program.span.hourCount, 35064);
  const ProductRun run = RunProduct(program, true);
  const std::vector<PrintedTurningPoint> points = ParseTurningPoints(run.printed);
  ASSERT_GT(points.size(), 1461u * 3);
  EXPECT_EQ(points.front().date, "2024/01/01");
  EXPECT_EQ(points[points.size() - 2].date, "2027/12/31");
  EXPECT_EQ(run.keyWaits, 1);
}

}  // namespace
}  // namespace tide
