#pragma once

#include <cstdint>

#include "calendar/day_number.hpp"
#include "cli/civil_date.hpp"
#include "engine/case_span.hpp"
#include "engine/constituent_table.hpp"
#include "engine/kernel.hpp"
#include "engine/prediction.hpp"
#include "engine/turning_point.hpp"
#include "station/station_data.hpp"

namespace tide {

// The engine's case for whole days of station time, set up exactly as the
// dialog sets up a case with the same starting and ending dates, so that every
// value agrees with what the dialog's products print.
class PredictionCase {
 public:
  // Days counted from 1970-01-01 of the station's time scale, both included.
  PredictionCase(const StationData& station, std::int64_t firstDay, std::int64_t lastDay);

  Prediction At(HoursSinceStart t) const { return EvaluatePrediction(table_, t); }
  // At(t).height, bit for bit, for listings without rates.
  double ValueAt(HoursSinceStart t) const { return EvaluateValue(table_, t); }
  // The kernel over this case's table; valid while the case lives.
  Curve AsCurve() const;

  // The turning points from hour 0 as the highs-and-lows product finds them,
  // searched until one lies at or after `stopAt`.
  TurningPointSearch TurningPoints(HoursSinceStart stopAt) const;

  // How far the curve can move over the case at most (CaseSwingBound).
  double SwingBound() const;

  const CaseSpan& Span() const { return span_; }
  // Station-time seconds of hour 0.
  EpochSeconds Start() const { return start_; }

 private:
  CaseSpan span_;
  ConstituentTable table_;
  EpochSeconds start_ = 0;
};

}  // namespace tide
