#pragma once

#include <cstdint>

#include "calendar/day_number.hpp"

namespace tide {

// The days and hours a case covers, from its starting date through its ending
// date.
struct CaseSpan {
  DayNumber startDay = 0;
  DayNumber stopDay = 0;    // the day after the ending date, so that it is included
  DayNumber middleDay = 0;  // where N, w, i and the perigee terms are evaluated
  // 32 bits rather than 16, so that intervals of more than 1365 days work.
  std::int32_t hourCount = 0;
};

// The span from the day numbers of the starting and the ending date. The hour
// count is (stopDay - startDay) * 24 rounded half away from zero and held to
// the 32-bit range; an ending date before the starting date gives a count of 0
// or below, for which the products show no rows.
CaseSpan MakeCaseSpan(DayNumber startDay, DayNumber endDay);

}  // namespace tide
