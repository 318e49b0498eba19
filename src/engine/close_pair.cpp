#include "engine/close_pair.hpp"

#include <cmath>
#include <limits>

#include "core/sign.hpp"

namespace tide {

namespace {

// How far from an end the rate, of value r >= 0 and slope s there (both
// turned toward the step's sign), stays above zero for any curvature within
// the bound k: the positive root of r + s d - k d^2 / 2.
double ReachAboveZero(double r, double s, double k) {
  // Without curvature the rate is taken as a straight line, and the division below would be by
  // zero.
  if (!(k > 0)) return r > 0 || s > 0 ? INFINITY : 0;
  // With r = 1, s = 0 and k = 2 this is 4, and the reach is (0 + 2) / 2 = 1 hour.
  const double d = s * s + 2 * k * std::fmax(r, 0.0);
  return std::fmax((s + std::sqrt(d)) / k, 0.0);
}

bool RuledOut(const CurvePoint& lo, const CurvePoint& hi, int sign, double k) {
  const double fromLo =
      ReachAboveZero(sign * lo.prediction.rate, sign * lo.prediction.acceleration, k);
  // The distance from `hi` runs backward in time, so the slope changes sign.
  const double fromHi =
      ReachAboveZero(sign * hi.prediction.rate, -sign * hi.prediction.acceleration, k);
  return fromLo + fromHi >= hi.time - lo.time;
}

// RuledOut for ends known to within their errors: ReachAboveZero grows with r
// and s, so their lower ends give a lower bound of the reaches, less the
// rounding of the formula (a few units in the last place of its terms), which
// a step within its errors of the limit is never ruled out on.
double LeastReach(double r, double rError, double s, double sError, double k) {
  const double reach = ReachAboveZero(r - rError, s - sError, k);
  if (!(k > 0) || std::isinf(reach)) return reach;
  const double sBound = std::fabs(s) + sError;
  const double terms = (sBound + std::sqrt(sBound * sBound + 2 * k * (std::fabs(r) + rError))) / k;
  return reach - 64 * std::numeric_limits<double>::epsilon() * terms;
}

bool SurelyRuledOut(const WalkPoint& lo, const WalkPoint& hi, int sign, double k) {
  const Prediction& l = lo.point.prediction;
  const Prediction& h = hi.point.prediction;
  const double fromLo =
      LeastReach(sign * l.rate, lo.rateError, sign * l.acceleration, lo.accelerationError, k);
  const double fromHi =
      LeastReach(sign * h.rate, hi.rateError, -sign * h.acceleration, hi.accelerationError, k);
  const double span = hi.point.time - lo.point.time;
  return fromLo + fromHi >= span * (1 + 64 * std::numeric_limits<double>::epsilon());
}

std::optional<CurvePoint> OtherSignBetween(const Curve& curve, const CurvePoint& lo,
                                           const CurvePoint& hi, int sign, double k) {
  if (RuledOut(lo, hi, sign, k) || hi.time - lo.time < ClosePairResolution) return std::nullopt;
  const HoursSinceStart middle = (lo.time + hi.time) / 2;
  const CurvePoint mid{middle, curve(middle)};
  if (Sign(mid.prediction.rate) == -sign) return mid;
  if (Sign(mid.prediction.rate) != sign) return std::nullopt;  // touches zero: no pair
  if (std::optional<CurvePoint> found = OtherSignBetween(curve, lo, mid, sign, k)) return found;
  return OtherSignBetween(curve, mid, hi, sign, k);
}

}  // namespace

double RateCurvatureBound(const ConstituentTable& table) {
  double bound = 0;
  for (const ConstituentRow& row : table.rows)
    bound += std::fabs(row.fH) * std::fabs(row.speed * row.speed * row.speed);
  return bound;
}

std::optional<ClosePair> FindClosePair(const Curve& curve, const CurvePoint& lo,
                                       const CurvePoint& hi, int sign, double curvatureBound) {
  const std::optional<CurvePoint> across = OtherSignBetween(curve, lo, hi, sign, curvatureBound);
  if (!across) return std::nullopt;
  const CurvePoint first =
      BisectSignChange(curve, lo.time, across->time, sign, ClosePairTolerance, &Prediction::rate);
  // The rate now goes back from the other sign to `sign`, so the search starts from `-sign`.
  const CurvePoint second =
      BisectSignChange(curve, across->time, hi.time, -sign, ClosePairTolerance, &Prediction::rate);
  if (first.time - lo.time < ClosePairResolution) return std::nullopt;
  return ClosePair{first, second};
}

std::optional<ClosePair> FindClosePair(const Curve& curve, const WalkPoint& lo, const WalkPoint& hi,
                                       int sign, double curvatureBound) {
  if (!(lo.exact && hi.exact) && SurelyRuledOut(lo, hi, sign, curvatureBound)) return std::nullopt;
  return FindClosePair(curve, ExactPoint(curve, lo), ExactPoint(curve, hi), sign, curvatureBound);
}

}  // namespace tide
