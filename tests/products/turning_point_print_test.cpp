#include "products/turning_point_print.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "products/date_label.hpp"
#include "support/test_console.hpp"

namespace tide {
namespace {

using testing::TestConsole;

TEST(TurningPointText, IsSixteenColumnsOfBlanksTimeAndValue) {
  struct Case {
    double timeOfDay, value;
    const char* text;
  };
  // Hand-formatted: hours and minutes cut (not rounded), value through "####.#".
  const Case cases[] = {
      {7.0 + 5.0 / 60 + 0.001, 1.26, "     07:05   1.3"},
      {0.00833, -0.5, "     00:00  -0.5"},
      {23.999, 10.5, "     23:59  10.5"},
      {12.5, -1.3, "     12:30  -1.3"},
      {26.5, 0.1, "     26:30   0.1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TurningPointText(c.timeOfDay, c.value), c.text) << c.timeOfDay;
  }
}

// A cursor on 2026/12/31, the start of the case.
DayCursor YearEndCursor() {
  return ResetDayCursor(2026, 12, 31, 0);
}

struct Printed {
  std::string bytes;
  DayCursor cursor;
};

Printed PrintAll(const std::vector<double>& times) {
  TestConsole tc;
  EchoOutput out(tc.console, true);
  DayCursor cursor = YearEndCursor();
  for (double t : times) PrintTurningPoint(out, cursor, t, 1.0);
  return {tc.Printed(), cursor};
}

TEST(PrintTurningPoint, RoundsToTheMinuteAcrossMidnight) {
  // The 0.00833-hour addend takes 23.9935 past 24, but not 23.9910.
  EXPECT_EQ(PrintAll({23.9910}).bytes, "     23:59   1.0");
  EXPECT_EQ(PrintAll({23.9935}).bytes, "\r\n2027/01/01     00:00   1.0");
}

TEST(PrintTurningPoint, ExactlyTwentyFourHoursStaysOnItsDay) {
  const double t = 24.0 - MinuteRoundingAddend;
  ASSERT_EQ(t - 0 + MinuteRoundingAddend, 24.0);  // the case this test is about
  const Printed printed = PrintAll({t});
  EXPECT_EQ(printed.bytes, "     24:00   1.0");
  EXPECT_EQ(printed.cursor.hourOffset, 0);
}

TEST(PrintTurningPoint, FarApartTurningPointsLetTheLabelsCatchUpOneDayAtATime) {
  // 50.5 h is on 2027/01/02 but the day advances only once: 26:30 under 01/01.
  // 56 h is then 32:00 past that, so the next label is 01/02 at 08:00.
  const Printed printed = PrintAll({50.5, 56.0});
  EXPECT_EQ(printed.bytes,
            "\r\n2027/01/01     26:30   1.0"
            "\r\n2027/01/02     08:00   1.0");
  EXPECT_EQ(printed.cursor.hourOffset, 48);
}

TEST(PrintTurningPoint, AFifthTurningPointOfADayStartsANewLineWhole) {
  TestConsole tc;
  EchoOutput out(tc.console, true);
  DayCursor cursor = YearEndCursor();
  PrintDateLabel(out, cursor);
  for (double t : {1.0, 6.0, 11.0, 16.0, 21.0}) PrintTurningPoint(out, cursor, t, 2.0);
  EXPECT_EQ(tc.Printed(),
            "\r\n2026/12/31     01:00   2.0     06:00   2.0     11:00   2.0     16:00   2.0"
            "\r\n     21:00   2.0");
  EXPECT_EQ(tc.Row(2),
            "2026/12/31     01:00   2.0     06:00   2.0     11:00   2.0     16:00   2.0");
  EXPECT_EQ(tc.Row(3), "     21:00   2.0");
}

}  // namespace
}  // namespace tide
