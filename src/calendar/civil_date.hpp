#pragma once

#include <cstdint>

#include "calendar/day_number.hpp"

namespace tide {

// A date of the proleptic Gregorian calendar.
struct CivilDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..DaysInMonth

  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The seconds of a clock's reading since 00:00 of 1970-01-01 on that same
// clock (UTC, a station's standard time, a zone's civil time): the calendar's
// count of a date and time of day. An instant is a UtcSecond or a UtcInstant
// (utc_instant.hpp); a DisplayZone turns one into the other.
using EpochSeconds = std::int64_t;

inline constexpr EpochSeconds SecondsPerDay = 86400;

// The days of a month, by the leap-year rule of core/leap_year.hpp.
int DaysInMonth(int year, int month);

// Days from 1970-01-01 to the date (negative before it); any month and day
// count on from the year's start, so 2026-13-01 is 2027-01-01.
std::int64_t DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(std::int64_t days);

// The day number (Julian Date of 00:00) that the dialog's date reading gives.
DayNumber DayNumberOf(const CivilDate& date);
// The days from 1970-01-01 of a day number, rounded to the nearest whole day.
std::int64_t DaysOfDayNumber(DayNumber date);

// The date plus a number of whole years, as a day count (02-29 to a common
// year is 03-01).
std::int64_t DaysAfterYears(const CivilDate& date, int years);

// A clock's reading split into date and time of day.
struct CivilTime {
  CivilDate date;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

CivilTime CivilFromSeconds(EpochSeconds seconds);
// The day (counted from 1970-01-01) that holds the second.
std::int64_t DayOfSeconds(EpochSeconds seconds);
EpochSeconds SecondsFromCivil(const CivilTime& time);

}  // namespace tide
