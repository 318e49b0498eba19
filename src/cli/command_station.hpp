#pragma once

#include <string_view>

#include "cli/case_options.hpp"
#include "cli/display_zone.hpp"
#include "cli/result_writer.hpp"
#include "cli/station_resolution.hpp"
#include "cli/value_units.hpp"

namespace tide {

// What every prediction command works with: the station the STATION argument
// names, the clock of its times and the units of its values.
struct CommandStation {
  ResolvedStation station;
  DisplayZone zone;
  ValueUnits units;
};

CommandStation PrepareStation(std::string_view stationArgument, const CaseOptions& options);

// Throws WorkFailure "NAME: the predicted values are too large to USE" for a
// station whose amplitudes could make a value, rate or acceleration overflow
// (StationCurveIsFinite): its results would be "inf" and "nan". Refuses as
// well, in one line naming it, an amplitude above the physical bound
// (core/amplitude_bound.hpp), whose results would be numbers of no tide.
void RefuseOverflowingStation(const CommandStation& station, std::string_view use);

// The heading of a command's results for this station.
ResultHeading HeadingFor(const CommandStation& station, ResultKind kind);

}  // namespace tide
