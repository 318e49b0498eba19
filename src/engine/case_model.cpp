#include "engine/case_model.hpp"

#include <algorithm>
#include <optional>

#include "calendar/civil_date.hpp"
#include "engine/case_span.hpp"
#include "engine/case_table.hpp"
#include "engine/event_kind.hpp"
#include "engine/kernel.hpp"
#include "engine/slack_water.hpp"
#include "engine/turning_point.hpp"

namespace tide {

Prediction CaseModel::At(double t) const {
  return EvaluatePrediction(table_, t - origin_);
}

double CaseModel::ValueAt(double t) const {
  return EvaluateValue(table_, t - origin_);
}

std::vector<TideEvent> CaseModel::Events(double from, double to) const {
  CaseEventWalk walk(*this, from, to, CaseEventWalk::Listing{});
  std::vector<TideEvent> events;
  while (const std::optional<TideEvent> event = walk.Next()) events.push_back(*event);
  return events;
}

namespace {

Curve CurveOf(const ConstituentTable& table) {
  return [&table](HoursSinceStart t) { return EvaluatePrediction(table, t); };
}

}  // namespace

CaseEventWalk::CaseEventWalk(const CaseModel& model, double from, double to, Listing listing)
    : origin_(model.Origin()),
      begin_(from - origin_),
      end_(to - origin_),
      slackWater_(listing.slackWater && model.IsCurrent()),
      current_(model.IsCurrent()),
      curve_(CurveOf(model.Table())),
      curvatureBound_(RateCurvatureBound(model.Table())),
      search_(curve_, std::min(0.0, begin_), end_, end_ + WalkOverrun,
              listing.closePairs
                  ? WalkStepObserver([this](const CurvePoint& lo, const CurvePoint& hi, int sign) {
                      if (const std::optional<ClosePair> pair =
                              FindClosePair(curve_, lo, hi, sign, curvatureBound_)) {
                        pairs_.push_back(*pair);
                      }
                    })
                  : WalkStepObserver{}),
      previous_{std::min(0.0, begin_), curve_(std::min(0.0, begin_))},
      wasMaximum_(previous_.prediction.rate < 0) {}

void CaseEventWalk::Keep(const CurvePoint& point, TideEventKind kind) {
  if (point.time >= begin_) {
    pending_.push_back(TideEvent{origin_ + point.time, point.prediction.height, kind});
  }
}

std::optional<TideEvent> CaseEventWalk::Next() {
  if (!(begin_ < end_)) return std::nullopt;  // an empty span, whatever the walk finds
  while (pending_.empty()) {
    pairs_.clear();
    const std::optional<CurvePoint> point = search_.Next();
    if (!point) return std::nullopt;
    if (slackWater_) {
      if (const std::optional<CurvePoint> zero = FindSlackWater(curve_, previous_, *point)) {
        Keep(*zero, SlackKind(previous_.prediction.height));
      }
    }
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
  }
  const TideEvent event = pending_.front();
  pending_.pop_front();
  return event;
}

CaseModel CaseOverDays(const StationData& station, std::int64_t firstDay, std::int64_t lastDay,
                       int standardOffsetSeconds) {
  const CaseSpan span =
      MakeCaseSpan(DayNumberOf(CivilFromDays(firstDay)), DayNumberOf(CivilFromDays(lastDay)));
  const double origin =
      static_cast<double>(firstDay * SecondsPerDay - standardOffsetSeconds) / 3600;
  return CaseModel(BuildCaseTable(station, span.startDay, span.middleDay), origin);
}

}  // namespace tide
