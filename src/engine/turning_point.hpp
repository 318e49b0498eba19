#pragma once

#include <functional>
#include <optional>

#include "engine/table_hours.hpp"
#include "engine/prediction.hpp"

namespace tide {

// The curve whose turning points are searched: value, rate and acceleration at
// any time. The search only reads it; callers pass the prediction kernel.
using Curve = std::function<Prediction(HoursSinceStart)>;

inline constexpr double InitialSearchStep = 1.5;      // hours
inline constexpr double RefinementTolerance = 0.005;  // hours
inline constexpr double DampingFactor = 0.6;
inline constexpr double ReferenceInterval = 0.005;  // hours after a turning point
// How far past the end of a case the walk goes looking for one more turning
// point before it gives up (a curve whose rate no longer changes sign).
inline constexpr double WalkOverrun = 24;  // hours

struct CurvePoint {
  HoursSinceStart time = 0;
  Prediction prediction;
};

// Where the walk found the rate's sign change: lo is the last walk point whose
// rate still had the old sign (the start itself when the first step changed
// it), hi the first one with the new sign.
struct SignChange {
  HoursSinceStart lo = 0;
  CurvePoint hi;
  int oldSign = 0;
};

// A walk point whose rate and acceleration may be estimates (StepEstimates):
// the curve's own are within rateError and accelerationError of them, and its
// value is not known. An exact point holds the curve's prediction, errors 0.
struct WalkPoint {
  CurvePoint point;
  bool exact = true;
  double rateError = 0;
  double accelerationError = 0;
};

// The curve's own prediction at a walk point: the point's, or the curve's there.
CurvePoint ExactPoint(const Curve& curve, const WalkPoint& p);

// Cheaper estimates of the curve's rate and acceleration at the walk's steps,
// each with a bound on its error, for a walk that decides by them only where
// the bound leaves no doubt and asks the curve itself elsewhere: its points,
// and so its turning points, are then the curve's to the bit.
class StepEstimates {
 public:
  virtual ~StepEstimates() = default;
  // Before a walk from `from`, a point of the curve.
  virtual void Start(const CurvePoint& from) = 0;
  // The estimate at the walk's next step, `t` (InitialSearchStep after the
  // point before, as the walk adds it).
  virtual WalkPoint Next(HoursSinceStart t) = 0;
};

// Told of each step of the walk whose two ends give the rate the same sign
// `sign` (+1 or -1), where a close pair of turning points can hide; `lo` is
// the walk's start (a turning point, or the search's start) or the point
// before `hi`. It only reads: the walk goes on exactly as without it.
using WalkStepObserver = std::function<void(const WalkPoint& lo, const WalkPoint& hi, int sign)>;

// Walks from `from` in steps of 1.5 hours while the rate keeps the sign of the
// reference rate (updated to each walk point's rate). Gives nothing when a walk
// point beyond `walkLimit` still has the old sign: the curve has no further
// turning point worth waiting for (a constant curve never turns). An observer,
// when given, is told of every step taken without a change of sign.
std::optional<SignChange> WalkToSignChange(const Curve& curve, HoursSinceStart from,
                                           double referenceRate, HoursSinceStart walkLimit,
                                           const WalkStepObserver& observer = {});
// The same walk with its first point at `firstPoint` (after `from`) and 1.5
// hours between the later ones.
std::optional<SignChange> WalkToSignChange(const Curve& curve, HoursSinceStart from,
                                           HoursSinceStart firstPoint, double referenceRate,
                                           HoursSinceStart walkLimit,
                                           const WalkStepObserver& observer);

// The points `origin` + k x 1.5 hours (k any integer) of a walk whose steps
// keep to one grid instead of starting afresh from each turning point. A
// search from `from` (a turning point, or the walk's start) takes for its first
// point the first grid point more than StepGridClearance after it.
//
// What this buys: a walk's state at a grid point it steps to without a change
// of sign is that point and the curve's rate there, whatever came before.
// Between turning points the walk is then a function of the curve alone, so
// two walks of one grid that both step across a grid step with the rate's sign
// unchanged go on as one, to the bit. (A walk that restarts its steps at each
// turning point carries that point's last bits on, and two such walks meet
// only when their refinements happen to land on the same double.)
struct StepGrid {
  // A whole number of half hours, so that every grid point, reached by adding
  // 1.5 hours or computed from its index, is the same exact double.
  HoursSinceStart origin = 0;
};
// Far enough after a turning point that the rate there has the sign it takes
// after the point, whichever side of the root the refinement's last step left
// it (the bisection's result lies within 0.0025 hours of the root), and that a
// Newton root in the bracket beyond it (after lo - 0.005) always lies more
// than 0.005 hours after the search's start.
inline constexpr double StepGridClearance = 3 * RefinementTolerance;  // hours
HoursSinceStart FirstGridPointAfter(const StepGrid& grid, HoursSinceStart from);

// The same walk from a point of the curve whose prediction is known, so that
// an observer's first step needs no evaluation there; with `estimates`, when
// the first point is InitialSearchStep after `from`, the steps that keep the
// sign are decided by them where their bound allows (the same sign change,
// its `hi` the curve's own point).
std::optional<SignChange> WalkToSignChange(const Curve& curve, const CurvePoint& from,
                                           HoursSinceStart firstPoint, double referenceRate,
                                           HoursSinceStart walkLimit,
                                           const WalkStepObserver& observer,
                                           StepEstimates* estimates);

struct Refinement {
  CurvePoint point;
  // The rate is exactly 0 at the point, or the last step was a full Newton step
  // (neither damped nor zeroed): the point is a root of the rate, not merely
  // where the damping ran out.
  bool converged = false;
};

// Damped Newton steps on the rate from the walk's end point: each step at most
// 0.6 times the one before (the first at most 0.6 x 1.5 hours), until a step no
// larger than 0.005 hours has been taken. A zero acceleration gives a zero step.
Refinement RefineByNewton(const Curve& curve, const CurvePoint& start);

// Whether a root of the rate is the kind of turning point that a sign change
// from `oldSign` makes: a maximum (acceleration below 0) where the rate was
// positive, a minimum where it was negative. A zero acceleration, or a bracket
// whose old sign is 0, accepts any root.
bool IsTurningPointOfKind(const Prediction& p, int oldSign);

// The engine's one root finder, for turning points (the rate's zero) and slack
// water (the value's zero): halves [lo, hi], where `component` of the
// prediction starts with the sign `loSign`, down to `tolerance` hours, keeping
// the half whose ends differ in sign, and takes the middle (or a midpoint
// where the component is exactly 0).
CurvePoint BisectSignChange(const Curve& curve, HoursSinceStart lo, HoursSinceStart hi, int loSign,
                            double tolerance, double Prediction::*component);

// Halves the bracket of the walk's sign change of the rate down to 0.005 hours
// and takes its middle (or a midpoint whose rate is exactly 0).
CurvePoint BisectSignChange(const Curve& curve, const SignChange& change);

// What one search finds: the bracket's own turning point and, in a close
// triple, the one of the other kind that follows it (see FindTurningPoints).
struct FoundTurningPoints {
  CurvePoint first;
  std::optional<CurvePoint> second;
};

// The next turning point after `from`, given the reference rate whose sign the
// rate starts with: the Newton result when it converged within the walk's
// bracket widened by 0.005 hours at both ends (lo - 0.005 < T <= hi + 0.005),
// more than 0.005 hours after `from`, and is a turning point of the bracket's
// kind (IsTurningPointOfKind), else the bisection's.
//
// A converged root T of the other kind in that window, after lo, is itself a
// true turning point: the one after the bracket's own (a close pair just past
// it). Then the first point is the bracket's own, bisected over
// (lo, min(hi, T)], and the second is T (unless within 0.005 hours of the
// first); a search that goes on must go on from the second, or the next walk
// step would cross the turning point after it without a change of sign.
// Nothing when the walk passes `walkLimit` without a sign change.
std::optional<FoundTurningPoints> FindTurningPoints(const Curve& curve, HoursSinceStart from,
                                                    double referenceRate, HoursSinceStart walkLimit,
                                                    const WalkStepObserver& observer = {});
// The same search walking from `firstPoint` on (WalkToSignChange).
std::optional<FoundTurningPoints> FindTurningPoints(const Curve& curve, HoursSinceStart from,
                                                    HoursSinceStart firstPoint,
                                                    double referenceRate, HoursSinceStart walkLimit,
                                                    const WalkStepObserver& observer);

// The same from a point of the curve whose prediction is known, walking with
// `estimates` when given (WalkToSignChange).
std::optional<FoundTurningPoints> FindTurningPoints(const Curve& curve, const CurvePoint& from,
                                                    HoursSinceStart firstPoint,
                                                    double referenceRate, HoursSinceStart walkLimit,
                                                    const WalkStepObserver& observer,
                                                    StepEstimates* estimates);

// The first point of FindTurningPoints alone.
std::optional<CurvePoint> FindTurningPoint(const Curve& curve, HoursSinceStart from,
                                           double referenceRate, HoursSinceStart walkLimit,
                                           const WalkStepObserver& observer = {});

// The turning points of a curve one after another, as the highs and lows list
// them. The first search starts at `from` with the curve's rate there as its
// reference; each later one starts at the turning point before it, with that
// point's acceleration times ReferenceInterval as the reference rate (the rate
// just after it, to first order).
//
// Stop rule: Next() searches only while the point before (or `from`, for the
// first) lies before `stopAt`. So the last point given may lie beyond stopAt:
// it is the first one found at or after it, and (stopAt being no later than
// walkLimit) lies at most one walk step and the refinement's tolerance, 1.505
// hours, beyond walkLimit. The second point of a close triple is given by the
// Next() after its first, under the same rule: only while the first lies
// before stopAt. After that, or once a walk has passed walkLimit
// without a sign change, Next() gives nothing, now and ever after. For a case:
// from 0, stopAt the hour count, walkLimit the hour count plus WalkOverrun;
// the highs and lows print every point given.
//
// With a StepGrid, every search walks on that grid (FirstGridPointAfter)
// instead of 1.5 hours on from its start; `from` should be a grid point.
class TurningPointSearch {
 public:
  // With `estimates` (which must outlive the search), the walks take them
  // for their steps (WalkToSignChange): the same points.
  TurningPointSearch(Curve curve, HoursSinceStart from, HoursSinceStart stopAt,
                     HoursSinceStart walkLimit, WalkStepObserver observer = {},
                     std::optional<StepGrid> grid = std::nullopt,
                     StepEstimates* estimates = nullptr);

  std::optional<CurvePoint> Next();

 private:
  Curve curve_;
  WalkStepObserver observer_;
  StepEstimates* estimates_;
  CurvePoint from_;  // where the next search starts, with the curve's prediction there
  HoursSinceStart stopAt_;
  HoursSinceStart walkLimit_;
  double referenceRate_;
  std::optional<StepGrid> grid_;
  std::optional<CurvePoint> second_;  // found with the point before, not yet given
  bool ended_ = false;
};

}  // namespace tide
