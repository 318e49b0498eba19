#include "engine/slack_water.hpp"

#include "core/sign.hpp"

namespace tide {

std::optional<CurvePoint> FindSlackWater(const Curve& curve, const CurvePoint& lo,
                                         const CurvePoint& hi) {
  const int loSign = Sign(lo.prediction.value);
  if (loSign == 0 || Sign(hi.prediction.value) != -loSign) return std::nullopt;
  return BisectSignChange(curve, lo.time, hi.time, loSign, SlackTolerance, &Prediction::value);
}

}  // namespace tide
