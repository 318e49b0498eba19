#include "engine/case_model.hpp"

#include "calendar/civil_date.hpp"
#include "engine/case_span.hpp"
#include "engine/case_table.hpp"
#include "engine/close_pair.hpp"
#include "engine/kernel.hpp"
#include "engine/turning_point.hpp"

namespace tide {

Prediction CaseModel::At(double t) const {
  return EvaluatePrediction(table_, t - origin_);
}

double CaseModel::ValueAt(double t) const {
  return EvaluateValue(table_, t - origin_);
}

std::vector<TideEvent> CaseModel::Events(double from, double to) const {
  std::optional<CaseEventWalk::Settled> settled;
  if (walkFrom_) settled = CaseEventWalk::Settled{.from = *walkFrom_};
  CaseEventWalk walk(*this, from, to, CaseEventWalk::Listing{}, settled);
  return walk.All();
}

namespace {

Curve CurveOf(const ConstituentTable& table) {
  return [&table](HoursSinceStart t) { return EvaluatePrediction(table, t); };
}

}  // namespace

CaseEventWalk::CaseEventWalk(const CaseModel& model, double from, double to, Listing listing,
                             std::optional<Settled> settled)
    : CurveEventWalk(WalkedCurve{CurveOf(model.Table()), model.Origin(), model.IsCurrent(),
                                 RateCurvatureBound(model.Table())},
                     from, to, listing, settled) {}

CaseModel CaseOverDays(const StationData& station, std::int64_t firstDay, std::int64_t lastDay,
                       int standardOffsetSeconds) {
  const CaseSpan span =
      MakeCaseSpan(DayNumberOf(CivilFromDays(firstDay)), DayNumberOf(CivilFromDays(lastDay)));
  const double origin =
      static_cast<double>(firstDay * SecondsPerDay - standardOffsetSeconds) / 3600;
  return CaseModel(BuildCaseTable(station, span.startDay, span.middleDay), origin);
}

}  // namespace tide
