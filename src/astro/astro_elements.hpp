#pragma once

#include "calendar/day_number.hpp"
#include "core/one_based_array.hpp"

namespace tide {

// The case's astronomical elements, in radians (rates in radians per hour).
// s, h, p, p1 and their rates belong to startDay; N, w, i to middleDay.
struct AstroElements {
  double s = 0, h = 0, p = 0, p1 = 0, N = 0, w = 0, i = 0;
  double sRate = 0, hRate = 0, pRate = 0, p1Rate = 0;
};

inline constexpr double MoonEccentricity = 0.054900489;
inline constexpr double SunEccentricity = 0.01675104;
inline constexpr double SolarFactor = 0.4602;

// Days of the element polynomials count from this Julian day number.
inline constexpr double ElementEpoch = 2415020.0;

// One element's cubic in days D from ElementEpoch, in degrees:
// c[1] + c[2] D + c[3] D^2 + c[4] D^3.
using ElementPolynomial = OneBasedArray<double, 4>;

// Rows in the order of AstroElements: s, h, p, p1, N, w, i.
inline constexpr OneBasedArray<ElementPolynomial, 7> ElementCoefficients{{{
    {{270.434164, 13.1763965268, -8.500E-13, +3.90E-20}},  // s, mean longitude of Moon
    {{279.696678, 0.9856473354, +2.267E-13, 0}},           // h, mean longitude of Sun
    {{334.329556, 0.1114040803, -7.739E-12, -2.60E-19}},   // p, lunar perigee
    {{281.220833, 0.0000470684, +3.390E-13, +7.00E-20}},   // p1, solar perigee
    {{259.183275, -0.0529539222, +1.557E-12, -5.00E-20}},  // N, node of lunar orbit
    {{23.452294, -0.00000035626, -1.230E-15, +1.03E-20}},  // w, obliquity of ecliptic
    {{5.1453964, 0, 0, 0}},                                // i, inclination of lunar orbit
}}};

// Pure: the status screen is drawn by the case flow before the call.
AstroElements ComputeAstroElements(DayNumber startDay, DayNumber middleDay);

}  // namespace tide
