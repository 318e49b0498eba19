#include "engine/turning_point.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/sign.hpp"

namespace tide {

bool IsTurningPointOfKind(const Prediction& p, int oldSign) {
  // A bracket entered with a zero rate has no kind of its own to keep.
  if (oldSign == 0 || p.acceleration == 0) return true;
  return Sign(p.acceleration) == -oldSign;
}

CurvePoint ExactPoint(const Curve& curve, const WalkPoint& p) {
  return p.exact ? p.point : CurvePoint{p.point.time, curve(p.point.time)};
}

namespace {

// The walk by the curve alone: every step evaluated.
std::optional<SignChange> WalkByTheCurve(const Curve& curve, const CurvePoint& from,
                                         HoursSinceStart firstPoint, double referenceRate,
                                         HoursSinceStart walkLimit,
                                         const WalkStepObserver& observer) {
  double reference = referenceRate;
  HoursSinceStart lo = from.time;
  HoursSinceStart t = firstPoint;
  Prediction p = curve(t);
  WalkPoint loPoint{from};
  while (Sign(p.rate) == Sign(reference)) {
    const WalkPoint hiPoint{CurvePoint{t, p}};
    if (observer && Sign(reference) != 0) observer(loPoint, hiPoint, Sign(reference));
    if (t > walkLimit) return std::nullopt;
    reference = p.rate;
    lo = t;
    loPoint = hiPoint;
    t = t + InitialSearchStep;
    p = curve(t);
  }
  return SignChange{lo, CurvePoint{t, p}, Sign(reference)};
}

// The same walk with the steps' rates estimated: a step whose estimate lies
// within its error of zero is evaluated, so every sign the walk goes by is the
// curve's own; the step that changes it is evaluated for the refinement.
std::optional<SignChange> WalkByEstimates(const Curve& curve, const CurvePoint& from, int sign,
                                          HoursSinceStart walkLimit,
                                          const WalkStepObserver& observer,
                                          StepEstimates& estimates) {
  estimates.Start(from);
  WalkPoint lo{from};
  HoursSinceStart t = from.time + InitialSearchStep;
  for (;;) {
    WalkPoint hi = estimates.Next(t);
    if (!(std::fabs(hi.point.prediction.rate) > hi.rateError)) hi = WalkPoint{{t, curve(t)}};
    if (Sign(hi.point.prediction.rate) != sign) {
      return SignChange{lo.point.time, ExactPoint(curve, hi), sign};
    }
    if (observer) observer(lo, hi, sign);
    if (t > walkLimit) return std::nullopt;
    lo = hi;
    t = t + InitialSearchStep;
  }
}

}  // namespace

std::optional<SignChange> WalkToSignChange(const Curve& curve, const CurvePoint& from,
                                           HoursSinceStart firstPoint, double referenceRate,
                                           HoursSinceStart walkLimit,
                                           const WalkStepObserver& observer,
                                           StepEstimates* estimates) {
  // The estimates turn the rows on by whole steps from `from`; a zero
  // reference keeps walking while the rate is exactly zero. Both by the curve.
  if (estimates && Sign(referenceRate) != 0 && firstPoint == from.time + InitialSearchStep) {
    return WalkByEstimates(curve, from, Sign(referenceRate), walkLimit, observer, *estimates);
  }
  return WalkByTheCurve(curve, from, firstPoint, referenceRate, walkLimit, observer);
}

std::optional<SignChange> WalkToSignChange(const Curve& curve, HoursSinceStart from,
                                           double referenceRate, HoursSinceStart walkLimit,
                                           const WalkStepObserver& observer) {
  return WalkToSignChange(curve, from, from + InitialSearchStep, referenceRate, walkLimit,
                          observer);
}

std::optional<SignChange> WalkToSignChange(const Curve& curve, HoursSinceStart from,
                                           HoursSinceStart firstPoint, double referenceRate,
                                           HoursSinceStart walkLimit,
                                           const WalkStepObserver& observer) {
  const CurvePoint start{from, observer ? curve(from) : Prediction{}};
  return WalkByTheCurve(curve, start, firstPoint, referenceRate, walkLimit, observer);
}

HoursSinceStart FirstGridPointAfter(const StepGrid& grid, HoursSinceStart from) {
  const double steps = std::floor((from + StepGridClearance - grid.origin) / InitialSearchStep);
  HoursSinceStart point = grid.origin + steps * InitialSearchStep;
  // The division may round either way at a grid point itself.
  while (!(point > from + StepGridClearance)) point = point + InitialSearchStep;
  while (point - InitialSearchStep > from + StepGridClearance) point = point - InitialSearchStep;
  return point;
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

namespace {

std::optional<FoundTurningPoints> RefineSignChange(const Curve& curve, HoursSinceStart from,
                                                   const std::optional<SignChange>& change) {
  if (!change) return std::nullopt;
  const Refinement newton = RefineByNewton(curve, change->hi);
  const HoursSinceStart t = newton.point.time;
  // The bracket holds the root only to the refinement's own precision: a root
  // a hair before the last walk point with the old sign, or a hair after the
  // first with the new one, is still this sign change's. What must never come
  // back is the turning point the search started from.
  const bool inBracket =
      change->lo - RefinementTolerance < t && t <= change->hi.time + RefinementTolerance;
  if (!newton.converged || !inBracket || !(t > from + RefinementTolerance)) {
    return FoundTurningPoints{BisectSignChange(curve, *change), std::nullopt};
  }
  if (IsTurningPointOfKind(newton.point.prediction, change->oldSign)) {
    return FoundTurningPoints{newton.point, std::nullopt};
  }
  // Just past the bracket's own turning point, Newton landed on the next one
  // of a close pair, which has the other kind. Both are true turning points:
  // the bracket's own lies before it, and the walk must go on from Newton's,
  // for the next step would cross it and the one after it without a change
  // of sign and lose both.
  if (!(t > change->lo)) return FoundTurningPoints{BisectSignChange(curve, *change), std::nullopt};
  const CurvePoint own = BisectSignChange(curve, change->lo, std::min(change->hi.time, t),
                                          change->oldSign, RefinementTolerance, &Prediction::rate);
  if (std::fabs(t - own.time) <= RefinementTolerance) return FoundTurningPoints{own, std::nullopt};
  return FoundTurningPoints{own, newton.point};
}

}  // namespace

std::optional<FoundTurningPoints> FindTurningPoints(const Curve& curve, HoursSinceStart from,
                                                    double referenceRate, HoursSinceStart walkLimit,
                                                    const WalkStepObserver& observer) {
  return FindTurningPoints(curve, from, from + InitialSearchStep, referenceRate, walkLimit,
                           observer);
}

std::optional<FoundTurningPoints> FindTurningPoints(const Curve& curve, HoursSinceStart from,
                                                    HoursSinceStart firstPoint,
                                                    double referenceRate, HoursSinceStart walkLimit,
                                                    const WalkStepObserver& observer) {
  return RefineSignChange(
      curve, from, WalkToSignChange(curve, from, firstPoint, referenceRate, walkLimit, observer));
}

std::optional<FoundTurningPoints> FindTurningPoints(const Curve& curve, const CurvePoint& from,
                                                    HoursSinceStart firstPoint,
                                                    double referenceRate, HoursSinceStart walkLimit,
                                                    const WalkStepObserver& observer,
                                                    StepEstimates* estimates) {
  return RefineSignChange(
      curve, from.time,
      WalkToSignChange(curve, from, firstPoint, referenceRate, walkLimit, observer, estimates));
}

std::optional<CurvePoint> FindTurningPoint(const Curve& curve, HoursSinceStart from,
                                           double referenceRate, HoursSinceStart walkLimit,
                                           const WalkStepObserver& observer) {
  const std::optional<FoundTurningPoints> found =
      FindTurningPoints(curve, from, referenceRate, walkLimit, observer);
  if (!found) return std::nullopt;
  return found->first;
}

TurningPointSearch::TurningPointSearch(Curve curve, HoursSinceStart from, HoursSinceStart stopAt,
                                       HoursSinceStart walkLimit, WalkStepObserver observer,
                                       std::optional<StepGrid> grid, StepEstimates* estimates)
    : curve_(std::move(curve)),
      observer_(std::move(observer)),
      estimates_(estimates),
      from_{from, curve_(from)},
      stopAt_(stopAt),
      walkLimit_(walkLimit),
      referenceRate_(from_.prediction.rate),
      grid_(grid) {}

std::optional<CurvePoint> TurningPointSearch::Next() {
  if (ended_ || !(from_.time < stopAt_)) {
    ended_ = true;
    return std::nullopt;
  }
  std::optional<CurvePoint> point;
  if (second_) {
    point = std::exchange(second_, std::nullopt);
  } else if (const std::optional<FoundTurningPoints> found = FindTurningPoints(
                 curve_, from_,
                 grid_ ? FirstGridPointAfter(*grid_, from_.time) : from_.time + InitialSearchStep,
                 referenceRate_, walkLimit_, observer_, estimates_)) {
    point = found->first;
    second_ = found->second;
  } else {
    ended_ = true;
    return std::nullopt;
  }
  // Every point the search gives is the curve's own prediction at its time.
  from_ = *point;
  referenceRate_ = point->prediction.acceleration * ReferenceInterval;
  return point;
}

}  // namespace tide
