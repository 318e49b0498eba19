#pragma once

#include "calendar/day_number.hpp"

namespace tide {

// A date and a time of day, as the given-times product and the command line's
// `at` both place a time in a case.
struct GivenTimeEntry {
  DayNumber day = 0;
  double hour = 0;
  double minutes = 0;

  // Hours and minutes are not held to their ranges: they simply add to the day.
  double TimeOfDay() const { return hour + minutes / 60; }
};

// Hours since 00:00 of the case's starting date.
inline CaseHours GivenTimeSinceStart(const GivenTimeEntry& entry, DayNumber startDay) {
  return (entry.day - startDay) * 24 + entry.TimeOfDay();
}

}  // namespace tide
