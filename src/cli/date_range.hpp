#pragma once

#include <span>
#include <string>

#include "cli/command_station.hpp"
#include "cli/day_operand.hpp"
#include "cli/prediction_case.hpp"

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
// (see ReadDayOperand; TO may be a span). Throws UsageError.
DateOperands ReadDateOperands(std::span<const std::string> operands);

// The dates, with `today` the display clock's date; checked that TO is not
// before FROM and the span at most 100 years. Throws UsageError.
DateArguments ResolveDates(const DateOperands& operands, const CivilDate& today);

// The engine's case over the station days that cover FROM 00:00 to the end of
// TO in the display clock, and where that interval lies in the case's hours.
// In the station's own time this is exactly the dialog's case for FROM and TO.
struct DateRangeCase {
  PredictionCase prediction;
  HoursSinceStart begin = 0;  // FROM 00:00
  HoursSinceStart end = 0;    // the day after TO, 00:00 (not included)
};

DateRangeCase SetUpDateRange(const CommandStation& station, const DateArguments& dates);

}  // namespace tide
