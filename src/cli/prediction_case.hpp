#pragma once

#include <cstdint>
#include <optional>

#include "astro/constituent_table.hpp"
#include "calendar/day_number.hpp"
#include "cli/civil_date.hpp"
#include "predict/prediction.hpp"
#include "predict/turning_point.hpp"
#include "station/station_data.hpp"

namespace tide {

// The engine's case for whole days of station time, set up exactly as the
// dialog sets up a case with the same starting and ending dates, so that every
// value agrees with what the dialog's products print.
class PredictionCase {
 public:
  // Days counted from 1970-01-01 of the station's time scale, both included.
  PredictionCase(const StationData& station, std::int64_t firstDay, std::int64_t lastDay);

  Prediction At(HoursSinceStart t) const;
  Curve AsCurve() const;

  // Hours from the start of the first day to the end of the last.
  double HourCount() const { return hourCount_; }
  // Station-time seconds of hour 0.
  EpochSeconds Start() const { return start_; }
  // The day number of the first day, as the dialog's date reading gives it.
  DayNumber StartDay() const { return startDay_; }

 private:
  StationData station_;
  ConstituentTable table_;
  DayNumber startDay_ = 0;
  double hourCount_ = 0;
  EpochSeconds start_ = 0;
};

// The turning points of a case in order, as the highs-and-lows product finds
// them: from hour 0 until the first one at or after `stopAt`.
class TurningPoints {
 public:
  TurningPoints(const PredictionCase& prediction, HoursSinceStart stopAt);
  std::optional<CurvePoint> Next();

 private:
  Curve curve_;
  HoursSinceStart stopAt_;
  HoursSinceStart t_ = 0;
  double reference_ = 0;
  bool done_ = false;
};

}  // namespace tide
