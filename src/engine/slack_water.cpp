/*
 * Finds where the value changes sign between two points of a curve, by bisection.
 */
#include "engine/slack_water.hpp"

#include "core/sign.hpp"

namespace tide {

std::optional<CurvePoint> FindSlackWater(const Curve& curve, const CurvePoint& lo,
                                         const CurvePoint& hi) {
  const int loSign = Sign(lo.prediction.height);
  // Without the first test two zero ends would pass as opposite signs, since -0 equals 0.
  if (loSign == 0 || Sign(hi.prediction.height) != -loSign) return std::nullopt;
  return BisectSignChange(curve, lo.time, hi.time, loSign, SlackTolerance, &Prediction::height);
}

}  // namespace tide
