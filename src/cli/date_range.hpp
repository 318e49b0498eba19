#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "calendar/civil_date.hpp"
#include "calendar/utc_instant.hpp"
#include "cli/command_station.hpp"
#include "cli/day_operand.hpp"
#include "engine/tide_model.hpp"
#include "engine/utc_model_axis.hpp"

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
// (the station's model, whichever answers: MakeStationModel), the listing's
// hour zero `start` (00:00 station standard time of the day that holds FROM
// 00:00, which its clock rounds from: ListingClock), and the span, FROM 00:00
// to the day after TO, counted in hours from hour zero: an hourly table's
// steps and a graph's picture times count from there.
struct DateRangeModel {
  std::unique_ptr<TideModel> model;
  UtcSecond start;   // hour zero
  UtcHours begin{};  // FROM 00:00, after hour zero
  UtcHours end{};    // the day after TO, 00:00 (not included), after hour zero
  double swing = 0;  // at most how far the curve moves (StationSwingBound)

  // Whether the curve, times `factor`, moves less than half of the finest
  // printed decimal (three decimals): it prints one value everywhere, and its
  // turning points are rounding noise (amplitudes of 4E-324 gave thousands of
  // identical events a day), so none is listed or marked.
  bool FlatWhenPrinted(double factor) const { return swing * std::fabs(factor) < 0.0005; }

  // The instant `hours` after hour zero.
  UtcInstant At(UtcHours hours) const { return UtcInstant(start) + hours; }
  UtcInstant Begin() const { return At(begin); }
  UtcInstant End() const { return At(end); }
  // The model's events from begin to end, end not included.
  std::vector<UtcEvent> Events() const;
  // The same events a part at a time, as the model settles them
  // (TideModel::EventsInParts), for a listing that writes them as they come.
  using EventParts = std::function<void(std::span<const UtcEvent>)>;
  void EventsInParts(const EventParts& take) const;
};

DateRangeModel SetUpDateRange(const StationRecord& station, const DateArguments& dates);

}  // namespace tide
