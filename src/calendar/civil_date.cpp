/*
 * Converts between calendar dates, day counts from 1970-01-01, day numbers and seconds.
 * DaysFromCivil and CivilFromDays are the core and undo each other for real dates; the other
 * conversions from or to a date build on them. Counts that may be negative are divided with
 * FloorDiv, so times before 1970 split into day and time of day just as later ones do.
 */
#include "calendar/civil_date.hpp"

#include <cmath>

#include "core/leap_year.hpp"

namespace tide {

namespace {

// Rounds toward minus infinity where the language's division rounds toward zero: -1 by 86400 gives
// -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

// The month indexes the table directly, so it must already be 1..12.
int DaysInMonth(int year, int month) {
  constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return days[month - 1];
}

// Counted in eras of 400 years from 0000-03-01, so that the leap day ends a year.
std::int64_t DaysFromCivil(const CivilDate& date) {
  // Month 13 has index 12, which carries one year and leaves m = 1; month 0 has index -1 and
  // becomes December of the year before.
  const std::int64_t monthIndex = date.month - 1;
  std::int64_t y = date.year + FloorDiv(monthIndex, 12);
  const std::int64_t m = monthIndex - 12 * FloorDiv(monthIndex, 12) + 1;
  if (m <= 2) --y;
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yearOfEra = y - era * 400;
  // Days before the month, counted from March: March 0, April (153 + 2) / 5 = 31, May (306 + 2) /
  // 5 = 61.
  const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468 + (date.day - 1);
}

CivilDate CivilFromDays(std::int64_t days) {
  const std::int64_t z = days + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t dayOfEra = z - era * 146097;
  // Taking out the leap days keeps a leap year's last day inside it: day 1460 becomes 1459, and
  // 1459 / 365 is year 3, not 4.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return CivilDate{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

DayNumber DayNumberOf(const CivilDate& date) {
  return UnixEpochDayNumber + static_cast<double>(DaysFromCivil(date));
}

std::int64_t DaysOfDayNumber(DayNumber date) {
  return static_cast<std::int64_t>(std::floor(date - UnixEpochDayNumber + 0.5));
}

std::int64_t DaysAfterYears(const CivilDate& date, int years) {
  return DaysFromCivil(CivilDate{date.year + years, date.month, date.day});
}

CivilTime CivilFromSeconds(EpochSeconds seconds) {
  // Second -1 is day -1 with 86399 seconds left, so 23:59:59 of 1969-12-31.
  const std::int64_t days = FloorDiv(seconds, SecondsPerDay);
  const std::int64_t ofDay = seconds - days * SecondsPerDay;
  CivilTime time;
  time.date = CivilFromDays(days);
  time.hour = static_cast<int>(ofDay / 3600);
  time.minute = static_cast<int>(ofDay / 60 % 60);
  time.second = static_cast<int>(ofDay % 60);
  return time;
}

std::int64_t DayOfSeconds(EpochSeconds seconds) {
  return FloorDiv(seconds, SecondsPerDay);
}

EpochSeconds SecondsFromCivil(const CivilTime& time) {
  return DaysFromCivil(time.date) * SecondsPerDay + time.hour * 3600 + time.minute * 60 +
         time.second;
}

}  // namespace tide
