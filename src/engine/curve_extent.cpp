/*
 * Bounds a station's curve from its constants alone, adding amplitudes as magnitudes because a
 * negative one moves the curve as far as a positive one.
 */
#include "engine/curve_extent.hpp"

#include <cmath>

#include "engine/curve_kind.hpp"

namespace tide {

namespace {

constexpr double RoundingRoom = 32;

double AmplitudeMagnitudeSum(const StationData& station) {
  double sum = 0;
  for (int k = 1; k <= ConstituentCount; ++k) sum += std::fabs(station.amplitude[k]);
  return sum;
}

// For square-root currents a magnitude sum of 9 lets the value run from -3 to 3, a swing of 6.
double Swing(double magnitudeSum, CurveKind kind) {
  return 2 * (kind == CurveKind::SquareRootCurrents ? std::sqrt(magnitudeSum) : magnitudeSum);
}

}  // namespace

bool StationCurveIsFinite(const StationData& station) {
  return std::isfinite(std::fabs(station.z0) + RoundingRoom * AmplitudeMagnitudeSum(station));
}

double StationSwingBound(const StationData& station) {
  return Swing(MaxNodeFactor * AmplitudeMagnitudeSum(station), CurveKindOf(station.kind));
}

}  // namespace tide
