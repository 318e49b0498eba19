#include "engine/harmonic_year_model.hpp"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/close_pair.hpp"
#include "engine/curve_event_walk.hpp"
#include "engine/turning_point.hpp"
#include "engine/yearly_events.hpp"

namespace tide {

HarmonicYearModel::HarmonicYearModel(std::vector<Constant> constants, StationKind kind, double z0,
                                     int firstYear, int lastYear)
    : constants_(std::move(constants)), kind_(kind), z0_(z0), firstYear_(firstYear) {
  // The first table checks the names even when no year is set up.
  const HarmonicTable first = TableOfYear(firstYear);
  if (firstYear <= lastYear) tables_.push_back(first);
  for (int year = firstYear + 1; year <= lastYear; ++year) tables_.push_back(TableOfYear(year));
}

HarmonicTable HarmonicYearModel::TableOfYear(int year) const {
  std::vector<HarmonicConstant> constants;
  constants.reserve(constants_.size());
  for (const Constant& c : constants_) constants.push_back({c.name, c.amplitude, c.phaseDegrees});
  return BuildHarmonicTable(constants, year, kind_, z0_);
}

const HarmonicTable* HarmonicYearModel::SetUpTable(int year) const {
  const auto index = static_cast<std::int64_t>(year) - firstYear_;
  if (index < 0 || index >= static_cast<std::int64_t>(tables_.size())) return nullptr;
  return &tables_[static_cast<std::size_t>(index)];
}

Prediction HarmonicYearModel::At(double t) const {
  const int year = UtcYearOf(t);
  const double hours = t - UtcYearStart(year);
  if (const HarmonicTable* table = SetUpTable(year)) return EvaluateHarmonic(*table, hours);
  return EvaluateHarmonic(TableOfYear(year), hours);
}

std::vector<TideEvent> HarmonicYearModel::YearEvents(int year, double until) const {
  const HarmonicTable* set = SetUpTable(year);
  HarmonicTable made;
  if (set == nullptr) {
    made = TableOfYear(year);
    set = &made;
  }
  const double from = UtcYearStart(year);
  CurveEventWalk walk(
      CurveEventWalk::WalkedCurve{[set](HoursSinceStart h) { return EvaluateHarmonic(*set, h); },
                                  from, IsCurrent(), RateCurvatureBound(*set)},
      from, until, CurveEventWalk::Listing{});
  return walk.All();
}

std::vector<TideEvent> HarmonicYearModel::Events(double from, double to) const {
  return JoinYearWalks(from, to,
                       [this](int year, double until) { return YearEvents(year, until); });
}

}  // namespace tide
