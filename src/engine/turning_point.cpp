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
  double reference = referenceRate;
  HoursSinceStart lo = from;
  HoursSinceStart t = firstPoint;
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
  const std::optional<SignChange> change =
      WalkToSignChange(curve, from, firstPoint, referenceRate, walkLimit, observer);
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
                                       std::optional<StepGrid> grid)
    : curve_(std::move(curve)),
      observer_(std::move(observer)),
      time_(from),
      stopAt_(stopAt),
      walkLimit_(walkLimit),
      referenceRate_(curve_(from).rate),
      grid_(grid) {}

std::optional<CurvePoint> TurningPointSearch::Next() {
  if (ended_ || !(time_ < stopAt_)) {
    ended_ = true;
    return std::nullopt;
  }
  std::optional<CurvePoint> point;
  if (second_) {
    point = std::exchange(second_, std::nullopt);
  } else if (const std::optional<FoundTurningPoints> found = FindTurningPoints(
                 curve_, time_,
                 grid_ ? FirstGridPointAfter(*grid_, time_) : time_ + InitialSearchStep,
                 referenceRate_, walkLimit_, observer_)) {
    point = found->first;
    second_ = found->second;
  } else {
    ended_ = true;
    return std::nullopt;
  }
  time_ = point->time;
  referenceRate_ = point->prediction.acceleration * ReferenceInterval;
  return point;
}

}  // namespace tide
