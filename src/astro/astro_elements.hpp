#pragma once

namespace tide {

// The case's astronomical elements, in radians (rates in radians per hour).
// s, h, p, p1 and their rates belong to startDay; N, w, i to middleDay.
struct AstroElements {
  double s = 0, h = 0, p = 0, p1 = 0, N = 0, w = 0, i = 0;
  double sRate = 0, hRate = 0, pRate = 0, p1Rate = 0;
};

}  // namespace tide

#include "calendar/day_number.hpp"

namespace tide {

inline constexpr double MoonEccentricity = 0.054900489;
inline constexpr double SunEccentricity = 0.01675104;
inline constexpr double SolarFactor = 0.4602;

// Pure: the status screen is drawn by the case flow before the call.
AstroElements ComputeAstroElements(DayNumber startDay, DayNumber middleDay);

}  // namespace tide
