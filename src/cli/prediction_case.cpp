#include "cli/prediction_case.hpp"

#include "astro/astro_elements.hpp"
#include "astro/constituent_arguments.hpp"
#include "astro/node_factors.hpp"
#include "astro/orbit_terms.hpp"
#include "predict/kernel.hpp"

namespace tide {

namespace {

// The walk gives up a day after the case, as in the highs-and-lows product.
constexpr double WalkOverrun = 24;

}  // namespace

PredictionCase::PredictionCase(const StationData& station, std::int64_t firstDay,
                               std::int64_t lastDay)
    : station_(station) {
  const DayNumber startDay = DayNumberOf(CivilFromDays(firstDay));
  const DayNumber stopDay = DayNumberOf(CivilFromDays(lastDay)) + 1;
  const DayNumber middleDay = (startDay + stopDay) * 0.5;
  const AstroElements elements = ComputeAstroElements(startDay, middleDay);
  const OrbitTerms orbit = ComputeOrbitTerms(elements, startDay, middleDay);
  ComputeConstituentArguments(elements, orbit, station_, table_);
  ComputeNodeFactors(elements, orbit, station_, table_);
  startDay_ = startDay;
  hourCount_ = (stopDay - startDay) * 24.0;
  start_ = firstDay * SecondsPerDay;
}

Prediction PredictionCase::At(HoursSinceStart t) const {
  return EvaluatePrediction(table_, station_, t);
}

Curve PredictionCase::AsCurve() const {
  return [this](HoursSinceStart t) { return At(t); };
}

TurningPoints::TurningPoints(const PredictionCase& prediction, HoursSinceStart stopAt)
    : curve_(prediction.AsCurve()), stopAt_(stopAt), reference_(curve_(0).rate) {}

std::optional<CurvePoint> TurningPoints::Next() {
  if (done_ || t_ >= stopAt_) return std::nullopt;
  std::optional<CurvePoint> point = FindTurningPoint(curve_, t_, reference_, stopAt_ + WalkOverrun);
  if (!point) {
    done_ = true;
    return std::nullopt;
  }
  t_ = point->time;
  reference_ = point->prediction.acceleration * ReferenceInterval;
  return point;
}

}  // namespace tide
