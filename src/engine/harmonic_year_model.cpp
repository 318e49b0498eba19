/*
 * Answers for a time by choosing the table of its UTC year and evaluating it at the hours since
 * that year began. Point predictions and event walks both reach their table through WithTableOf,
 * and a listing joins the walks of single years.
 */
#include "engine/harmonic_year_model.hpp"

#include <utility>

#include "engine/close_pair.hpp"
#include "engine/curve_event_walk.hpp"
#include "engine/turning_point.hpp"
#include "engine/yearly_events.hpp"

namespace tide {

// The lambda reads the constants, kind, level and M1 form through this, so tables_ must stay
// declared after those members.
HarmonicYearModel::HarmonicYearModel(std::vector<Constant> constants, CurveKind kind, double z0,
                                     M1Argument m1, int firstYear, int lastYear)
    : constants_(std::move(constants)),
      kind_(kind),
      z0_(z0),
      m1_(m1),
      tables_(firstYear, lastYear, [this](int year) { return TableOfYear(year); }) {
  // A table checks the names: make one even when no year is set up.
  if (firstYear > lastYear) TableOfYear(firstYear);
}

// The names passed on are views into constants_, which outlives the call; the rows take their
// names from the standard constituents instead.
HarmonicTable HarmonicYearModel::TableOfYear(int year) const {
  std::vector<HarmonicConstant> constants;
  constants.reserve(constants_.size());
  for (const Constant& c : constants_) constants.push_back({c.name, c.amplitude, c.phaseDegrees});
  return BuildHarmonicTable(constants, year, kind_, z0_, m1_);
}

template <typename Use>
auto HarmonicYearModel::WithTableOf(int year, const Use& use) const {
  return tables_.With(
      year, [this](int y) { return TableOfYear(y); }, use);
}

Prediction HarmonicYearModel::At(double t) const {
  const int year = UtcYearOf(t);
  // A time 10 hours into 1971 is t = 8770; the year starts at 8760, so the table is evaluated at
  // 10.
  const double hours = t - UtcYearStart(year);
  return WithTableOf(
      year, [hours](const HarmonicTable& table) { return EvaluateHarmonic(table, hours); });
}

std::vector<TideEvent> HarmonicYearModel::YearEvents(int year, double until) const {
  const double from = UtcYearStart(year);
  return WithTableOf(year, [this, from, until](const HarmonicTable& table) {
    // The curve refers to the table without owning it, so the walk must finish inside this
    // callback; only the events leave it.
    CurveEventWalk walk(CurveEventWalk::WalkedCurve{[&table](HoursSinceStart h) {
                                                      return EvaluateHarmonic(table, h);
                                                    },
                                                    from, IsCurrent(), RateCurvatureBound(table)},
                        from, until, CurveEventWalk::Listing{});
    return walk.All();
  });
}

std::vector<TideEvent> HarmonicYearModel::Events(double from, double to) const {
  return JoinYearWalks(from, to,
                       [this](int year, double until) { return YearEvents(year, until); });
}

}  // namespace tide
