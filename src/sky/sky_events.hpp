#pragma once

#include <string_view>
#include <vector>

#include "sky/solar_times.hpp"

namespace tide {

enum class SkyEventKind {
  Sunrise,
  Sunset,
  Moonrise,
  Moonset,
  NewMoon,
  FirstQuarter,
  FullMoon,
  LastQuarter,
};

// An instant of the sun or the moon; time as a Julian Date in UTC.
struct SkyEvent {
  double julianDay = 0;
  SkyEventKind kind = SkyEventKind::Sunrise;
};

// "sunrise", "sunset", "moonrise", "moonset", "new moon", "first quarter",
// "full moon", "last quarter".
std::string_view SkyEventWord(SkyEventKind kind);

// Sunrise and sunset at a place from Julian Date `from` to `to` (UTC), in
// time order: each UTC date's (ComputeSolarDay, the same sun as the graph's
// nights). A polar day or night has none.
std::vector<SkyEvent> SunEvents(GeoPosition place, double from, double to);

// Moonrise and moonset at a place, in time order: when the moon's upper limb
// touches the horizon as seen from the place, with the standard 34 minutes
// of refraction and the moon's parallax and semidiameter at that moment
// (Meeus, Astronomical Algorithms, ch. 15), from libnova's lunar theory.
std::vector<SkyEvent> MoonEvents(GeoPosition place, double from, double to);

// The moon's principal phases, in time order: when the moon's apparent
// ecliptic longitude is 0, 90, 180 or 270 degrees ahead of the sun's.
std::vector<SkyEvent> MoonPhases(double from, double to);

}  // namespace tide
