#pragma once

#include <string_view>

#include "cli/prediction_options.hpp"
#include "cli/result_writer.hpp"
#include "cli/command_table.hpp"
#include "station_service/station_record.hpp"

namespace tide {

// What every prediction command works with (OpenStation): the station the
// STATION argument names, the clock of its times and the units of its values.
// Its problem is thrown as the commands report it (ThrowStationProblem); the
// note of which station words chose goes to the output's messages unless
// --quiet. An output that takes catalogue stations only never opens a file.
StationRecord PrepareStation(std::string_view stationArgument, const PredictionOptions& options,
                             CommandOutput& output);

// Throws WorkFailure "NAME: the predicted values are too large to USE" for a
// station whose amplitudes could make a value, rate or acceleration overflow
// (StationCurveIsFinite): its results would be "inf" and "nan". Refuses as
// well, in one line naming it, an amplitude above the physical bound
// (core/amplitude_bound.hpp), whose results would be numbers of no tide.
void RefuseOverflowingStation(const StationRecord& station, std::string_view use);

// The heading of a command's results for this station.
ResultHeading HeadingFor(const StationRecord& station, ResultKind kind);

}  // namespace tide
