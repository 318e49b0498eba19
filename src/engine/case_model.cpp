#include "engine/case_model.hpp"

#include <algorithm>
#include <optional>
#include <utility>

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
  CaseEventWalk walk(*this, from, to, CaseEventWalk::Slack::Listed);
  std::vector<TideEvent> events;
  while (const std::optional<TideEvent> event = walk.Next()) events.push_back(*event);
  return events;
}

namespace {

Curve CurveOf(const ConstituentTable& table) {
  return [&table](HoursSinceStart t) { return EvaluatePrediction(table, t); };
}

}  // namespace

CaseEventWalk::CaseEventWalk(const CaseModel& model, double from, double to, Slack slack)
    : origin_(model.Origin()),
      begin_(from - origin_),
      end_(to - origin_),
      slackWater_(slack == Slack::Listed && model.IsCurrent()),
      current_(model.IsCurrent()),
      curve_(CurveOf(model.Table())),
      search_(curve_, std::min(0.0, begin_), end_, end_ + WalkOverrun),
      previous_{std::min(0.0, begin_), curve_(std::min(0.0, begin_))},
      wasMaximum_(previous_.prediction.rate < 0) {}

std::optional<TideEvent> CaseEventWalk::EventAt(const CurvePoint& point, TideEventKind kind) const {
  if (!(point.time >= begin_)) return std::nullopt;
  return TideEvent{origin_ + point.time, point.prediction.height, kind};
}

std::optional<TideEvent> CaseEventWalk::Next() {
  if (pending_) return std::exchange(pending_, std::nullopt);
  if (!(begin_ < end_)) return std::nullopt;  // an empty span, whatever the walk finds
  while (const std::optional<CurvePoint> point = search_.Next()) {
    std::optional<TideEvent> slack;
    if (slackWater_) {
      if (const std::optional<CurvePoint> zero = FindSlackWater(curve_, previous_, *point)) {
        slack = EventAt(*zero, SlackKind(previous_.prediction.height));
      }
    }
    const TideEventKind kind = ClassifyTurningPoint(point->prediction, current_, wasMaximum_);
    wasMaximum_ = IsMaximum(kind);
    previous_ = *point;
    const std::optional<TideEvent> turn = EventAt(*point, kind);
    if (slack) {
      pending_ = turn;
      return slack;
    }
    if (turn) return turn;
  }
  return std::nullopt;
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
