// The running calendar over very long cases.

#include <gtest/gtest.h>

#include <cstdio>

#include "calendar/day_cursor.hpp"
#include "calendar/parse_date.hpp"

namespace tide {
namespace {

TEST(DayCursorRobustness, HundredYearsOfDaysEndOnTheRightDateAndHour) {
  // 2000/01/01 plus 36525 days (100 years with 25 leap days) is 2100/01/01,
  // 876600 hours on; 2100 is no leap year.
  const ParsedDate start = ParseDate("2000/01/01");
  DayCursor cursor = ResetDayCursor(start.year, start.month, start.day, start.leapFlag);
  for (int d = 0; d < 36525; ++d) AdvanceDay(cursor);
  EXPECT_EQ(cursor.year, 2100);
  EXPECT_EQ(cursor.month, 1);
  EXPECT_EQ(cursor.day, 1);
  EXPECT_EQ(cursor.leapFlag, 0);
  EXPECT_EQ(cursor.hourOffset, 876600);
}

TEST(DayCursorRobustness, EveryDayOfFourCenturiesMatchesTheDateParser) {
  // Each day's cursor date, typed back as a date answer, is one day after the
  // last: 400 years cover every leap rule (1600, 1700, 1900 and 2000).
  const ParsedDate start = ParseDate("1600/01/01");
  DayCursor cursor = ResetDayCursor(start.year, start.month, start.day, start.leapFlag);
  double expected = start.dayNumber;
  char text[32];
  for (int d = 0; d < 146097; ++d) {
    AdvanceDay(cursor);
    expected += 1;
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", cursor.year, cursor.month, cursor.day);
    ASSERT_EQ(ParseDate(text).dayNumber, expected) << text;
  }
  EXPECT_EQ(cursor.year, 2000);
}

}  // namespace
}  // namespace tide
