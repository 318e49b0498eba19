/*
 * Answers for one case's table on the model's axis: point evaluations subtract the origin to get
 * case hours, while a walk is handed the origin beside curves that take case hours. Events
 * collects its list from Walk, so both give the same points. CaseOverDays builds the table and
 * places its hour 0 on the UTC axis.
 */
#include "engine/case_model.hpp"

#include <memory>
#include <utility>

#include "calendar/civil_date.hpp"
#include "engine/case_span.hpp"
#include "engine/case_step_estimates.hpp"
#include "engine/case_table.hpp"
#include "engine/case_value_series.hpp"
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

std::unique_ptr<ValueSeries> CaseModel::ValuesEvery(double step) const {
  return std::make_unique<CaseValueSeries>(table_, origin_, step);
}

namespace {

Curve CurveOf(const ConstituentTable& table) {
  // The table is captured by reference, so the curve must not outlive it.
  return [&table](HoursSinceStart t) { return EvaluatePrediction(table, t); };
}

}  // namespace

std::optional<CurveEventWalk::Settled> CaseModel::SettledWalk() const {
  if (!walkFrom_) return std::nullopt;
  return CurveEventWalk::Settled{.from = *walkFrom_};
}

std::vector<TideEvent> CaseModel::Events(double from, double to) const {
  return Walk(from, to)->All();
}

// The walk's steps by estimates (CaseStepEstimates): the same events, for
// less. The dialog's own walk (CaseEventWalk) takes the kernel at every step.
std::unique_ptr<CurveEventWalk> CaseModel::Walk(double from, double to) const {
  // One object is both curve and estimates: Evaluate keeps the turns of its last point, and Start
  // reuses them when the walk begins there. The lambda shares its ownership, but the table is only
  // referenced, so the model must outlive the walk.
  auto estimates = std::make_shared<CaseStepEstimates>(table_);
  Curve curve = [estimates](HoursSinceStart t) { return estimates->Evaluate(t); };
  const ConstituentTable& table = table_;
  ValueCurve value = [&table](HoursSinceStart t) { return EvaluateValue(table, t); };
  return std::make_unique<CurveEventWalk>(
      CurveEventWalk::WalkedCurve{std::move(curve), origin_, IsCurrent(),
                                  RateCurvatureBound(table_), estimates, std::move(value)},
      from, to, CurveEventWalk::Listing{}, SettledWalk());
}

CaseEventWalk::CaseEventWalk(const CaseModel& model, double from, double to, Listing listing,
                             std::optional<Settled> settled)
    : CurveEventWalk(WalkedCurve{CurveOf(model.Table()), model.Origin(), model.IsCurrent(),
                                 RateCurvatureBound(model.Table())},
                     from, to, listing, settled) {}

CaseModel CaseOverDays(const StationData& station, std::int64_t firstDay, std::int64_t lastDay,
                       int standardOffsetSeconds) {
  const CaseSpan span =
      MakeCaseSpan(DayNumberOf(CivilFromDays(firstDay)), DayNumberOf(CivilFromDays(lastDay)));
  // The offset is subtracted in whole seconds before dividing: firstDay 1 at -18000 gives (86400 +
  // 18000) / 3600 = 29, which is 05:00 UTC that day.
  const double origin =
      static_cast<double>(firstDay * SecondsPerDay - standardOffsetSeconds) / 3600;
  return CaseModel(BuildCaseTable(station, span.startDay, span.middleDay), origin);
}

}  // namespace tide
