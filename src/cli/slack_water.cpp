/*
 * Finds the time between two curve points at which the value crosses zero, by halving the
 * interval.
 */
#include "cli/slack_water.hpp"

namespace tide {

std::optional<CurvePoint> FindSlackWater(const Curve& curve, const CurvePoint& lo,
                                         const CurvePoint& hi) {
  const int loSign = Sign(lo.prediction.height);
  // A zero at either end, or equal signs, gives nothing.
  if (loSign == 0 || Sign(hi.prediction.height) != -loSign) return std::nullopt;
  HoursSinceStart a = lo.time;
  HoursSinceStart b = hi.time;
  while (b - a > SlackTolerance) {
    const HoursSinceStart mid = (a + b) / 2;
    const Prediction p = curve(mid);
    if (p.height == 0) return CurvePoint{mid, p};
    // Keeps loSign at `a` and the opposite sign at `b`, so the crossing stays between them.
    if (Sign(p.height) == loSign) {
      a = mid;
    } else {
      b = mid;
    }
  }
  const HoursSinceStart t = (a + b) / 2;
  return CurvePoint{t, curve(t)};
}

}  // namespace tide
