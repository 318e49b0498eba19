#include "engine/curve_event_walk.hpp"

#include <algorithm>
#include <utility>

#include "engine/event_kind.hpp"
#include "engine/slack_water.hpp"
#include "engine/walk_start.hpp"

namespace tide {

namespace {

HoursSinceStart SettledStart(const CurveEventWalk::Settled& settled, double origin) {
  return std::min(0.0, settled.from - origin);
}

HoursSinceStart WalkStart(const std::optional<CurveEventWalk::Settled>& settled, double origin,
                          HoursSinceStart begin) {
  if (!settled) return std::min(0.0, begin);
  return WalkStartNear(begin, SettledStart(*settled, origin),
                       settled->onStepGrid ? StepGridSettlingMargin : WalkSettlingMargin);
}

std::optional<StepGrid> GridOf(const std::optional<CurveEventWalk::Settled>& settled,
                               double origin) {
  if (!settled || !settled->onStepGrid) return std::nullopt;
  return StepGrid{SettledStart(*settled, origin)};
}

}  // namespace

CurveEventWalk::CurveEventWalk(WalkedCurve curve, double from, double to, Listing listing,
                               std::optional<Settled> settled)
    : origin_(curve.origin),
      begin_(from - origin_),
      end_(to - origin_),
      start_(WalkStart(settled, origin_, begin_)),
      slackWater_(listing.slackWater && curve.current),
      current_(curve.current),
      curve_(std::move(curve.curve)),
      curvatureBound_(curve.curvatureBound),
      estimates_(std::move(curve.estimates)),
      value_(curve.value ? std::move(curve.value)
                         : ValueCurve([this](HoursSinceStart t) { return curve_(t).value; })),
      search_(curve_, start_, end_, end_ + WalkOverrun,
              listing.closePairs
                  ? WalkStepObserver([this](const WalkPoint& lo, const WalkPoint& hi, int sign) {
                      if (const std::optional<ClosePair> pair =
                              FindClosePair(curve_, lo, hi, sign, curvatureBound_)) {
                        pairs_.push_back(*pair);
                      }
                    })
                  : WalkStepObserver{},
              GridOf(settled, origin_), estimates_.get()),
      previous_{start_, curve_(start_)},
      wasMaximum_(previous_.prediction.rate < 0) {}

void CurveEventWalk::Keep(const CurvePoint& point, TideEventKind kind) {
  if (point.time >= begin_) {
    pending_.push_back(TideEvent{origin_ + point.time, point.prediction.value, kind});
  }
}

// The curve is monotonic between consecutive turning points, so it crosses
// zero at most once between each two of them: the walk's last point, the close
// pairs of the steps since, and `point`. Where a pair's minimum lies below zero
// and its maximum above (a current that turns briefly), the current crosses
// zero three times: before the pair, between its two points and after it.
void CurveEventWalk::KeepSlackWaters(const CurvePoint& point) {
  std::vector<CurvePoint> turns{previous_};
  for (const ClosePair& pair : pairs_) {
    turns.push_back(pair.first);
    turns.push_back(pair.second);
  }
  turns.push_back(point);
  std::stable_sort(turns.begin(), turns.end(),
                   [](const CurvePoint& a, const CurvePoint& b) { return a.time < b.time; });
  for (std::size_t i = 1; i < turns.size(); ++i) {
    if (const std::optional<CurvePoint> zero = FindSlackWater(value_, turns[i - 1], turns[i])) {
      Keep(*zero, SlackKind(turns[i - 1].prediction.value));
    }
  }
}

bool CurveEventWalk::SearchOn() {
  pairs_.clear();
  const std::optional<CurvePoint> point = search_.Next();
  if (!point) return false;
  if (slackWater_) KeepSlackWaters(*point);
  for (const ClosePair& pair : pairs_) {
    for (const CurvePoint& p : {pair.first, pair.second}) {
      const TideEventKind kind = ClassifyTurningPoint(p.prediction, current_, wasMaximum_);
      wasMaximum_ = IsMaximum(kind);
      Keep(p, kind);
    }
  }
  const TideEventKind kind = ClassifyTurningPoint(point->prediction, current_, wasMaximum_);
  wasMaximum_ = IsMaximum(kind);
  previous_ = *point;
  Keep(*point, kind);
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const TideEvent& a, const TideEvent& b) { return a.time < b.time; });
  return true;
}

std::optional<TideEvent> CurveEventWalk::Next() {
  if (!(begin_ < end_)) return std::nullopt;  // an empty span, whatever the walk finds
  while (pending_.empty())
    if (!SearchOn()) return std::nullopt;
  const TideEvent event = pending_.front();
  pending_.pop_front();
  return event;
}

std::optional<double> CurveEventWalk::NextStep(std::vector<TideEvent>& into) {
  if (!(begin_ < end_)) return std::nullopt;
  const auto give = [this, &into] {
    // A step finds an event or three: one at a time costs less than a range.
    for (; !pending_.empty(); pending_.pop_front()) into.push_back(pending_.front());
  };
  give();
  if (!SearchOn()) return std::nullopt;
  give();
  return origin_ + previous_.time;
}

std::vector<TideEvent> CurveEventWalk::All() {
  std::vector<TideEvent> events;
  while (const std::optional<TideEvent> event = Next()) events.push_back(*event);
  return events;
}

}  // namespace tide
