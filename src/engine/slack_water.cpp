/*
 * Bisects between two points of opposite sign for the time the value is zero; the value-only form
 * goes through the other.
 */
#include "engine/slack_water.hpp"

#include "core/sign.hpp"

namespace tide {

std::optional<CurvePoint> FindSlackWater(const Curve& curve, const CurvePoint& lo,
                                         const CurvePoint& hi) {
  const int loSign = Sign(lo.prediction.value);
  // A zero at either end also gives nothing, so only strictly opposite signs are bisected.
  if (loSign == 0 || Sign(hi.prediction.value) != -loSign) return std::nullopt;
  return BisectSignChange(curve, lo.time, hi.time, loSign, SlackTolerance, &Prediction::value);
}

std::optional<CurvePoint> FindSlackWater(const ValueCurve& value, const CurvePoint& lo,
                                         const CurvePoint& hi) {
  const Curve byValue = [&value](HoursSinceStart t) { return Prediction{value(t), 0, 0}; };
  return FindSlackWater(byValue, lo, hi);
}

}  // namespace tide
