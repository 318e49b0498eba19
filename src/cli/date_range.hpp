#pragma once

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "calendar/civil_date.hpp"
#include "calendar/day_number.hpp"
#include "cli/command_station.hpp"
#include "cli/day_operand.hpp"
#include "engine/tide_model.hpp"

namespace tide {

// FROM and TO of a command: dates of the display clock, TO included.
struct DateArguments {
  CivilDate from;
  CivilDate to;
};

// FROM and TO as typed: FROM is today when not given, TO is FROM.
struct DateOperands {
  DayOperand from;
  std::optional<DayOperand> to;
};

// Reads operands[0], when there, as FROM and operands[1], when there, as TO
// (see ReadDayOperand; TO may be a span). A span as FROM is TO after today,
// with nothing after it. Throws UsageError.
DateOperands ReadDateOperands(std::span<const std::string> operands);

// The dates, with `today` the display clock's date; checked that TO is not
// before FROM and the span at most 100 years. Throws UsageError.
DateArguments ResolveDates(const DateOperands& operands, const CivilDate& today);

// The engine's model for FROM 00:00 to the end of TO in the display clock
// (the station's model, whichever answers: MakeStationModel), and
// where that interval lies in the listing's hours: hours since `start`, 00:00
// station standard time of the day that holds FROM 00:00, which the result
// writers count from.
struct DateRangeModel {
  std::unique_ptr<TideModel> model;
  EpochSeconds start = 0;     // station-time seconds of listing hour 0
  double origin = 0;          // listing hour 0 on the model's axis
  HoursSinceStart begin = 0;  // FROM 00:00
  HoursSinceStart end = 0;    // the day after TO, 00:00 (not included)
  double swing = 0;           // at most how far the curve moves (StationSwingBound)

  // Whether the curve, times `factor`, moves less than half of the finest
  // printed decimal (three decimals): it prints one value everywhere, and its
  // turning points are rounding noise (amplitudes of 4E-324 gave thousands of
  // identical events a day), so none is listed or marked.
  bool FlatWhenPrinted(double factor) const { return swing * std::fabs(factor) < 0.0005; }

  double ModelTime(HoursSinceStart hours) const { return origin + hours; }
  HoursSinceStart ListingHours(double modelTime) const { return modelTime - origin; }
  // The model's events from begin to end, end not included.
  std::vector<TideEvent> Events() const;
  // The same events a part at a time, as the model settles them
  // (TideModel::EventsInParts), for a listing that writes them as they come.
  void EventsInParts(const TideModel::EventParts& take) const;
};

DateRangeModel SetUpDateRange(const StationRecord& station, const DateArguments& dates);

}  // namespace tide
