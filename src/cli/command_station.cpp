#include "cli/command_station.hpp"

#include <string>

#include "cli/command_errors.hpp"
#include "cli/station_clock.hpp"
#include "engine/curve_extent.hpp"

namespace tide {

CommandStation PrepareStation(std::string_view stationArgument, const CaseOptions& options) {
  ResolvedStation station = ResolveStation(stationArgument, options.utcOffsetHours);
  DisplayZone zone = ChooseDisplayZone(options, station);
  ValueUnits units = ChooseUnits(options, station.data);
  return CommandStation{std::move(station), std::move(zone), std::move(units)};
}

void RefuseOverflowingStation(const CommandStation& station, std::string_view use) {
  if (StationCurveIsFinite(station.station.data)) return;
  throw WorkFailure(station.station.name + ": the predicted values are too large to " +
                    std::string(use));
}

ResultHeading HeadingFor(const CommandStation& station, ResultKind kind) {
  return ResultHeading{station.station.name, IsCurrentStation(station.station.data),
                       station.units.name, kind};
}

}  // namespace tide
