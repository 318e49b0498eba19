#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/close_pair.hpp"
#include "engine/prediction.hpp"
#include "engine/slack_water.hpp"
#include "engine/tide_model.hpp"
#include "engine/turning_point.hpp"

namespace tide {

// The events of a curve one at a time, whatever model's curve it is: the
// turning points of the highs-and-lows walk from the curve's hour 0 (from
// `from` when that is earlier; near `from` when `Settled`), each classified by
// ClassifyTurningPoint; for currents the slack water between consecutive points (and between the
// walk's start and the first) by FindSlackWater; besides them the close pairs that a walk step
// holds (FindClosePair with `curvatureBound`), classified in turn, with the slack waters on either
// side of a pair whose minimum crosses zero. The walk's own points are the same with or without
// them. Times given and listed are on the model's axis, where the curve's hour 0 lies at `origin`.
class CurveEventWalk {
 public:
  struct Listing {
    bool slackWater = true;  // for currents
    bool closePairs = true;  // the pairs inside one walk step
  };

  struct WalkedCurve {
    Curve curve;
    double origin = 0;
    bool current = false;
    double curvatureBound = 0;  // RateCurvatureBound of the curve's table
    // For the walk's steps, when given (the same events).
    std::shared_ptr<StepEstimates> estimates = nullptr;
    // The curve's value alone, when given, for slack water (the same events).
    ValueCurve value = nullptr;
  };

  // The walk a listing from anywhere stands for: one that starts at `from`
  // on the model's axis (a year's New Year), or at the curve's hour 0 when
  // that is earlier; with `onStepGrid`, one whose searches all keep to the
  // step grid of that start (StepGrid) rather than start 1.5 hours after each
  // turning point as the dialog's do.
  struct Settled {
    double from = 0;
    bool onStepGrid = false;
  };

  // With `settled`, the walk itself starts a settling margin before `from` on
  // the grid of the settled walk's start (WalkStartNear; StepGridSettlingMargin
  // on a step grid, else WalkSettlingMargin), for the same events at and after
  // `from` at a cost that does not grow with the distance from that start.
  CurveEventWalk(WalkedCurve curve, double from, double to, Listing listing,
                 std::optional<Settled> settled = std::nullopt);
  // The walk's observer refers to this walk.
  CurveEventWalk(const CurveEventWalk&) = delete;
  CurveEventWalk& operator=(const CurveEventWalk&) = delete;

  std::optional<TideEvent> Next();

  // Every event the walk gives.
  std::vector<TideEvent> All();

  // Searches on to the walk's next turning point and appends every event not
  // yet given through it, in time order (as Next would give them); that
  // point's time on the model's axis (listed or, before `from`, not), or
  // nothing, appending nothing more, once the walk has ended. For a caller
  // that keeps the walk and must know how far its events are complete.
  std::optional<double> NextStep(std::vector<TideEvent>& into);

 private:
  // One search on to the next turning point, its events made pending; false
  // once the search has ended.
  bool SearchOn();
  void Keep(const CurvePoint& point, TideEventKind kind);
  // The slack waters from the last turning point through `point`.
  void KeepSlackWaters(const CurvePoint& point);

  double origin_;
  HoursSinceStart begin_;
  HoursSinceStart end_;
  HoursSinceStart start_;  // where the walk starts
  bool slackWater_;
  bool current_;
  Curve curve_;
  double curvatureBound_;
  std::shared_ptr<StepEstimates> estimates_;
  ValueCurve value_;              // for slack water: the curve's own value, or its value alone
  std::vector<ClosePair> pairs_;  // found by the walk toward the next turning point
  TurningPointSearch search_;
  CurvePoint previous_;
  bool wasMaximum_;
  std::deque<TideEvent> pending_;  // found, in time order, not yet given
};

}  // namespace tide
