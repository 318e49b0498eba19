#pragma once

#include <span>
#include <string>

#include "cli/command_station.hpp"
#include "cli/prediction_case.hpp"

namespace tide {

// FROM and TO of a command: dates of the display clock, TO included.
struct DateArguments {
  CivilDate from;
  CivilDate to;
};

// Reads operands[0] as FROM and operands[1], when there, as TO (else TO is
// FROM), checked, and the span at most 100 years. Throws UsageError.
DateArguments ReadDateArguments(std::span<const std::string> operands);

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
