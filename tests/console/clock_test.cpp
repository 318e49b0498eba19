/*
 * Checks the date printed in a heading: the reordering of a month-first date, the choice between a
 * date setting and today, and the message for a bad setting. BuildHeadingDate falls back to today
 * for any setting it cannot use, while DateSettingProblem reports a bad one and returns nothing
 * for an unset or empty one.
 */
#include "console/clock.hpp"

#include <gtest/gtest.h>

#include <ctime>

namespace tide {
namespace {

// Works out the local date apart from the code under test, as the expected fallback.
std::string TodayByTheCLibrary() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

TEST(HeadingDateFrom, MovesTheYearInFrontOfMonthAndDay) {
  EXPECT_EQ(HeadingDateFrom("06-01-2024"), "2024-06-01");
  EXPECT_EQ(HeadingDateFrom("12-31-1999"), "1999-12-31");
}

TEST(BuildHeadingDate, UsesAValidSetting) {
  // 2000 is a leap year because 400 divides it; 1900, below, is not.
  for (const char* date : {"2024-06-01", "2024-02-29", "2000-02-29", "1999-12-31", "0001-01-01"}) {
    EXPECT_EQ(BuildHeadingDate(date), date);
  }
}

TEST(BuildHeadingDate, FallsBackToTodayWithoutAValidSetting) {
  const std::string today = TodayByTheCLibrary();
  // The cast gives the list one element type; a bare nullptr would not match the strings.
  for (const char* setting : {static_cast<const char*>(nullptr), "", "2024-13-01", "2024-00-10",
                              "2024-02-30", "2023-02-29", "1900-02-29", "2024/06/01", "24-06-01",
                              "2024-6-1", "abcd-ef-gh", "2024-06-01x", " 2024-06-01"}) {
    // A null pointer must not be streamed as text, so it gets a label.
    EXPECT_EQ(BuildHeadingDate(setting), today) << (setting ? setting : "(unset)");
  }
}

// The program refuses such a setting before the dialog; unset or empty is
// today's date.
TEST(DateSettingProblem, NamesASettingThatIsNoDate) {
  for (const char* setting : {"2024-13-01", "2024-02-30", "2024/06/01", "garbage", " 2024-06-01"}) {
    EXPECT_EQ(DateSettingProblem(setting),
              std::string("TIDE_DATE is \"") + setting +
                  "\": give the heading's date as YYYY-MM-DD, a day of the calendar");
  }
  for (const char* setting : {static_cast<const char*>(nullptr), "", "2024-02-29"}) {
    EXPECT_EQ(DateSettingProblem(setting), std::nullopt) << (setting ? setting : "(unset)");
  }
}

}  // namespace
}  // namespace tide
