#pragma once

#include <string>
#include <vector>

#include "cli/date_range.hpp"
#include "cli/prediction_options.hpp"
#include "station_service/station_record.hpp"

namespace tide {

// The caption of a graph: the station's name; what is drawn, in which units
// and above which datum (for currents, which way flood and ebb run); the
// dates and the clock of the times.
std::vector<std::string> GraphCaption(const StationRecord& station,
                                      const PredictionOptions& options, const DateArguments& dates);

// "ft", "m" or "kn".
std::string UnitAbbreviation(const ValueUnits& units);

// "flood 28°", "ebb 208.5°": a direction in degrees true.
std::string DirectionText(const char* what, double degrees);

}  // namespace tide
