/*
 * Steps a calendar position forward one day at a time, keeping its date, day of the year, leap
 * flag and hour offset in agreement. ResetDayCursor must fill the cursor first; AdvanceDay then
 * counts on the day of the year and derives month and day from it.
 */
#include "calendar/day_cursor.hpp"

#include "calendar/parse_date.hpp"
#include "core/leap_year.hpp"

namespace tide {

DayCursor ResetDayCursor(std::int16_t startYear, std::int16_t startMonth,
                         std::int16_t startDayOfMonth, std::int16_t startLeapYear) {
  DayCursor cursor;
  cursor.year = startYear;
  cursor.month = startMonth;
  cursor.day = startDayOfMonth;
  cursor.leapFlag = startLeapYear;
  int dayOfYear = startDayOfMonth + CumulativeMonthDays[startMonth];
  if (startMonth > 2) dayOfYear += startLeapYear;
  cursor.dayOfYear = static_cast<std::int16_t>(dayOfYear);
  cursor.hourOffset = 0;
  return cursor;
}

DayCursor ResetDayCursor(const ParsedDate& start) {
  return ResetDayCursor(start.year, start.month, start.day, start.leapFlag);
}

void AdvanceDay(DayCursor& cursor) {
  cursor.hourOffset += 24;
  cursor.dayOfYear = static_cast<std::int16_t>(cursor.dayOfYear + 1);

  if (cursor.dayOfYear > 365 + cursor.leapFlag) {
    cursor.year = static_cast<std::int16_t>(cursor.year + 1);
    cursor.leapFlag = IsLeapYear(cursor.year) ? 1 : 0;
    cursor.dayOfYear = 1;
    cursor.month = 1;
    cursor.day = 1;
    return;
  }

  // February and every later month end one day later in a leap year.
  int month = 1;
  int limit = 31;
  // In a leap year, day 61 passes the limits 31 and 60 and stops at month 3, so the day is 61 - 59
  // - 1 = 1, March 1.
  while (cursor.dayOfYear > limit) {
    ++month;
    limit = CumulativeMonthDays[month + 1] + cursor.leapFlag;
  }
  int day = cursor.dayOfYear - CumulativeMonthDays[month];
  if (month > 2) day -= cursor.leapFlag;
  cursor.month = static_cast<std::int16_t>(month);
  cursor.day = static_cast<std::int16_t>(day);
}

std::string TwoCharacterForm(int n) {
  // The number as printed: a blank stands in the sign place of a non-negative number.
  const std::string printed =
      (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -static_cast<long>(n) : n);
  // A single digit prints as two characters, and the 0 replaces the sign place. Longer numbers
  // keep their last two characters, so 123 gives "23".
  if (printed.size() == 2) return std::string("0") + printed.back();
  return printed.substr(printed.size() - 2);
}

}  // namespace tide
