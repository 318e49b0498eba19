/*
 * Checks the running calendar against tables of worked dates and against the date parser. CursorAt
 * parses a date text and resets a cursor from its parts; AdvanceDay then changes that cursor in
 * place, one day per call, while the hour offset grows from zero by 24. The long walk turns the
 * cursor's date back into text and parses it, so drift shows as a wrong day number.
 */
#include "calendar/day_cursor.hpp"

#include <gtest/gtest.h>

#include "calendar/parse_date.hpp"

namespace tide {
namespace {

DayCursor CursorAt(std::string_view date) {
  const ParsedDate parsed = ParseDate(date);
  return ResetDayCursor(parsed.year, parsed.month, parsed.day, parsed.leapFlag);
}

TEST(ResetDayCursor, CountsTheLeapDayInTheDayOfYear) {
  // A day beyond its month counts on from the month's start, so the day of year can pass the
  // year's length: 2023/12/40 gives 334 + 40 = 374.
  const struct {
    const char* date;
    int dayOfYear;
  } cases[] = {{"2024/01/01", 1},   {"2024/02/29", 60},  {"2024/03/01", 61}, {"2023/03/01", 60},
               {"2024/12/31", 366}, {"2023/12/31", 365}, {"2024/01/40", 40}, {"2023/12/40", 374}};
  for (const auto& c : cases) {
    const DayCursor cursor = CursorAt(c.date);
    EXPECT_EQ(cursor.dayOfYear, c.dayOfYear) << c.date;
    EXPECT_EQ(cursor.hourOffset, 0) << c.date;
  }
}

// The worked steps of the running calendar, one AdvanceDay each.
TEST(AdvanceDay, StepsAcrossMonthLeapDayAndYearEnds) {
  // 2024/01/40 is day 40 of its year, so the next day is 41 = 31 + 10, February 10. From
  // 2023/12/40, day 374, the step goes to January 1 and the excess is not carried into the new
  // year.
  const struct {
    const char* from;
    int year, month, day, dayOfYear, leapFlag;
  } cases[] = {
      {"2023/12/31", 2024, 1, 1, 1, 1},    {"2024/02/28", 2024, 2, 29, 60, 1},
      {"2024/02/29", 2024, 3, 1, 61, 1},   {"2023/02/28", 2023, 3, 1, 60, 0},
      {"2024/12/31", 2025, 1, 1, 1, 0},    {"2000/02/28", 2000, 2, 29, 60, 1},
      {"1900/02/28", 1900, 3, 1, 60, 0},   {"2024/01/31", 2024, 2, 1, 32, 1},
      {"2024/11/30", 2024, 12, 1, 336, 1}, {"2024/01/40", 2024, 2, 10, 41, 1},
      {"2023/12/40", 2024, 1, 1, 1, 1},
  };
  for (const auto& c : cases) {
    DayCursor cursor = CursorAt(c.from);
    AdvanceDay(cursor);
    EXPECT_EQ(cursor.year, c.year) << c.from;
    EXPECT_EQ(cursor.month, c.month) << c.from;
    EXPECT_EQ(cursor.day, c.day) << c.from;
    EXPECT_EQ(cursor.dayOfYear, c.dayOfYear) << c.from;
    EXPECT_EQ(cursor.leapFlag, c.leapFlag) << c.from;
    EXPECT_EQ(cursor.hourOffset, 24) << c.from;
  }
}

// A long case walks every day of many years; its hour offset must not wrap at 16 bits
// and each day must match the date parser's own reading of the same date.
TEST(AdvanceDay, AgreesWithTheDayNumbersOverDecades) {
  DayCursor cursor = CursorAt("1896/01/01");
  const double first = ParseDate("1896/01/01").dayNumber;
  // The 7320 steps end in January 1916, so the walk crosses 1900, which has no leap day, as well
  // as the leap years around it.
  for (int days = 1; days <= 20 * 366; ++days) {
    AdvanceDay(cursor);
    const ParsedDate typed =
        ParseDate(std::to_string(cursor.year) + "/" + TwoCharacterForm(cursor.month) + "/" +
                  TwoCharacterForm(cursor.day));
    ASSERT_EQ(typed.dayNumber, first + days)
        << cursor.year << '/' << cursor.month << '/' << cursor.day;
    ASSERT_EQ(typed.leapFlag, cursor.leapFlag);
  }
  EXPECT_EQ(cursor.hourOffset, 20 * 366 * 24);
}

TEST(TwoCharacterForm, PadsOneDigitAndKeepsTheLastTwo) {
  // The sign is dropped and higher digits are cut off: -5 gives 05 and 123 gives 23.
  const struct {
    int n;
    const char* text;
  } cases[] = {{6, "06"},   {12, "12"},  {0, "00"},  {-5, "05"},
               {-12, "12"}, {123, "23"}, {40, "40"}, {9, "09"}};
  for (const auto& c : cases) EXPECT_EQ(TwoCharacterForm(c.n), c.text) << c.n;
}

}  // namespace
}  // namespace tide
