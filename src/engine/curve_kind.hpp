#pragma once

#include "station/station_data.hpp"

namespace tide {

// What a station's curve is: heights, currents (flood positive), or currents
// whose value is the signed square root of the harmonic sum.
enum class CurveKind { Heights, Currents, SquareRootCurrents };

// The kind a station file's number stands for: 2 square-root currents, any
// other number above 0 currents, 0 heights (the loader refuses numbers below 0).
constexpr CurveKind CurveKindOf(StationKind number) {
  if (number == 2) return CurveKind::SquareRootCurrents;
  if (number > 0) return CurveKind::Currents;
  return CurveKind::Heights;
}

constexpr bool IsCurrent(CurveKind kind) {
  return kind != CurveKind::Heights;
}

}  // namespace tide
