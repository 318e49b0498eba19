#pragma once

#include <vector>

#include "graph/graph_picture.hpp"
#include "sky/solar_times.hpp"

namespace tide {

// The nights between picture times `from` and `to` (hours) at a place: what
// is left of the interval after each UTC date's daylight, sunrise to sunset,
// is taken out. A polar day has no night; a polar night is night throughout.
// julianDayAtZero is the Julian Date in UTC of picture time 0.
std::vector<TimeInterval> NightIntervals(GeoPosition place, double julianDayAtZero, double from,
                                         double to);

}  // namespace tide
