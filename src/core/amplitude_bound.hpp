#pragma once

#include "core/metres_per_foot.hpp"

namespace tide {

// The largest amplitude a constituent may have, wherever it comes from (a
// station file, the catalogue, an imported table). No tide on Earth has a
// constituent of 10 metres nor a tidal current one of 20 knots; ten times
// that leaves room for any real station and keeps every prediction a number
// of a few digits. A larger one is a damaged or mistyped value.
inline constexpr double LargestAmplitudeMetres = 100.0;
inline constexpr double LargestAmplitudeKnots = 100.0;
inline constexpr double LargestAmplitudeFeet = LargestAmplitudeMetres / MetresPerFoot;

// The bound in a station file's units: knots for a current, feet for a tide.
constexpr double LargestStationFileAmplitude(bool current) {
  return current ? LargestAmplitudeKnots : LargestAmplitudeFeet;
}

}  // namespace tide
