#include "engine/turning_point.hpp"

#include <cmath>
#include <utility>

#include "core/sign.hpp"

namespace tide {

bool IsTurningPointOfKind(const Prediction& p, int oldSign) {
  // A bracket entered with a zero rate has no kind of its own to keep.
  if (oldSign == 0 || p.acceleration == 0) return true;
  return Sign(p.acceleration) == -oldSign;
}

std::optional<SignChange> WalkToSignChange(const Curve& curve, HoursSinceStart from,
                                           double referenceRate, HoursSinceStart walkLimit,
                                           const WalkStepObserver& observer) {
  double reference = referenceRate;
  HoursSinceStart lo = from;
  HoursSinceStart t = from + InitialSearchStep;
  Prediction p = curve(t);
  CurvePoint loPoint{from, observer ? curve(from) : Prediction{}};
  while (Sign(p.rate) == Sign(reference)) {
    if (observer && Sign(reference) != 0) observer(loPoint, CurvePoint{t, p}, Sign(reference));
    if (t > walkLimit) return std::nullopt;
    reference = p.rate;
    lo = t;
    loPoint = CurvePoint{t, p};
    t = t + InitialSearchStep;
    p = curve(t);
  }
  return SignChange{lo, CurvePoint{t, p}, Sign(reference)};
}

Refinement RefineByNewton(const Curve& curve, const CurvePoint& start) {
  HoursSinceStart t = start.time;
  Prediction p = start.prediction;
  double step = InitialSearchStep;
  if (p.rate == 0) step = 0;
  bool fullStep = false;
  while (std::fabs(step) > RefinementTolerance) {
    const double previous = step;
    if (p.acceleration == 0) {
      step = 0;
      fullStep = false;
    } else {
      step = -p.rate / p.acceleration;
      fullStep = true;
    }
    const double cap = DampingFactor * std::fabs(previous);
    if (std::fabs(step) > cap) {
      step = Sign(step) * cap;
      fullStep = false;
    }
    t = t + step;
    p = curve(t);
  }
  return Refinement{CurvePoint{t, p}, p.rate == 0 || fullStep};
}

CurvePoint BisectSignChange(const Curve& curve, HoursSinceStart lo, HoursSinceStart hi, int loSign,
                            double tolerance, double Prediction::*component) {
  while (hi - lo > tolerance) {
    const HoursSinceStart mid = (lo + hi) / 2;
    const Prediction p = curve(mid);
    if (p.*component == 0) return CurvePoint{mid, p};
    if (Sign(p.*component) == loSign) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  const HoursSinceStart t = (lo + hi) / 2;
  return CurvePoint{t, curve(t)};
}

CurvePoint BisectSignChange(const Curve& curve, const SignChange& change) {
  return BisectSignChange(curve, change.lo, change.hi.time, change.oldSign, RefinementTolerance,
                          &Prediction::rate);
}

std::optional<CurvePoint> FindTurningPoint(const Curve& curve, HoursSinceStart from,
                                           double referenceRate, HoursSinceStart walkLimit,
                                           const WalkStepObserver& observer) {
  const std::optional<SignChange> change =
      WalkToSignChange(curve, from, referenceRate, walkLimit, observer);
  if (!change) return std::nullopt;
  const Refinement newton = RefineByNewton(curve, change->hi);
  const HoursSinceStart t = newton.point.time;
  // The bracket holds the root only to the refinement's own precision: a root
  // a hair before the last walk point with the old sign, or a hair after the
  // first with the new one, is still this sign change's. What must never come
  // back is the turning point the search started from.
  const bool inBracket =
      change->lo - RefinementTolerance < t && t <= change->hi.time + RefinementTolerance;
  // Just past hi, Newton can land on the next turning point of a close pair,
  // which has the other kind: a maximum where the bracket holds a minimum. Its
  // root would skip the bracket's own turning point and list two highs (or two
  // lows) in a row, so only a root of the bracket's kind is kept.
  if (newton.converged && inBracket && t > from + RefinementTolerance &&
      IsTurningPointOfKind(newton.point.prediction, change->oldSign)) {
    return newton.point;
  }
  return BisectSignChange(curve, *change);
}

TurningPointSearch::TurningPointSearch(Curve curve, HoursSinceStart from, HoursSinceStart stopAt,
                                       HoursSinceStart walkLimit, WalkStepObserver observer)
    : curve_(std::move(curve)),
      observer_(std::move(observer)),
      time_(from),
      stopAt_(stopAt),
      walkLimit_(walkLimit),
      referenceRate_(curve_(from).rate) {}

std::optional<CurvePoint> TurningPointSearch::Next() {
  if (ended_ || !(time_ < stopAt_)) {
    ended_ = true;
    return std::nullopt;
  }
  const std::optional<CurvePoint> point =
      FindTurningPoint(curve_, time_, referenceRate_, walkLimit_, observer_);
  if (!point) {
    ended_ = true;
    return std::nullopt;
  }
  time_ = point->time;
  referenceRate_ = point->prediction.acceleration * ReferenceInterval;
  return point;
}

}  // namespace tide
