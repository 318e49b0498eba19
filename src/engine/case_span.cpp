/*
 * Works out a case's days, hours and middle from its two dates; equal dates give 24 hours, and an
 * ending date one day before the start gives 0.
 */
#include "engine/case_span.hpp"

#include <cmath>
#include <limits>

namespace tide {

namespace {

std::int32_t HourCount(DayNumber startDay, DayNumber stopDay) {
  const double hours = std::round((stopDay - startDay) * 24.0);
  // Held to the range before the cast, because converting an out-of-range double to an integer is
  // undefined.
  constexpr double low = std::numeric_limits<std::int32_t>::min();
  constexpr double high = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(hours < low ? low : (hours > high ? high : hours));
}

}  // namespace

CaseSpan MakeCaseSpan(DayNumber startDay, DayNumber endDay) {
  CaseSpan span;
  span.startDay = startDay;
  span.stopDay = endDay + 1;
  span.hourCount = HourCount(span.startDay, span.stopDay);
  span.middleDay = (span.startDay + span.stopDay) * 0.5;
  return span;
}

}  // namespace tide
