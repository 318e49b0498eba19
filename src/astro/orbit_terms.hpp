#pragma once

#include "astro/astro_elements.hpp"
#include "calendar/day_number.hpp"

namespace tide {

// Lunar-orbit terms of a case, angles in radians, with the ranges that
// FullCircleAtan (or the difference N - NX for xi) gives them.
struct OrbitTerms {
  double I = 0;
  double sinI = 0;
  double nu = 0;
  double xi = 0;
  double nuPrime = 0;
  double nuDoublePrime = 0;  // already halved
  double qu = 0;
  double R = 0;
  double k1Factor = 0;
  double k1Mean = 0;
  double k2Factor = 0;
  double k2Mean = 0;
  double invRa = 0;
  double invQa = 0;
  double perigeeArgument = 0;  // P, kept for the tests and the displays
};

OrbitTerms ComputeOrbitTerms(const AstroElements& elements, DayNumber startDay,
                             DayNumber middleDay);

}  // namespace tide
