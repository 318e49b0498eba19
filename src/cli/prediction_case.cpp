/*
 * Sets up one engine table for a span of days and answers every question about the curve from it.
 */
#include "cli/prediction_case.hpp"

#include "engine/case_table.hpp"
#include "engine/curve_extent.hpp"

namespace tide {

// The table is built from span_, so span_ must stay declared before table_.
PredictionCase::PredictionCase(const StationData& station, std::int64_t firstDay,
                               std::int64_t lastDay)
    : span_(
          MakeCaseSpan(DayNumberOf(CivilFromDays(firstDay)), DayNumberOf(CivilFromDays(lastDay)))),
      table_(BuildCaseTable(station, span_.startDay, span_.middleDay)),
      start_(firstDay * SecondsPerDay) {}

// The lambda refers to the member table, not a copy, so moving or destroying the case leaves the
// curve dangling.
Curve PredictionCase::AsCurve() const {
  const ConstituentTable& table = table_;
  return [&table](HoursSinceStart t) { return EvaluatePrediction(table, t); };
}

double PredictionCase::SwingBound() const {
  return CaseSwingBound(table_);
}

TurningPointSearch PredictionCase::TurningPoints(HoursSinceStart stopAt) const {
  return TurningPointSearch(AsCurve(), 0, stopAt, stopAt + WalkOverrun);
}

}  // namespace tide
