#include "cli/command_station.hpp"

#include "cli/station_clock.hpp"

namespace tide {

CommandStation PrepareStation(std::string_view stationArgument, const CaseOptions& options) {
  ResolvedStation station = ResolveStation(stationArgument, options.utcOffsetHours);
  DisplayZone zone = ChooseDisplayZone(options, station);
  ValueUnits units = ChooseUnits(options, station.data);
  return CommandStation{std::move(station), std::move(zone), std::move(units)};
}

ResultHeading HeadingFor(const CommandStation& station, ResultKind kind) {
  return ResultHeading{station.station.name, IsCurrentStation(station.station.data),
                       station.units.name, kind, station.station.heightsFromMeanSeaLevel};
}

}  // namespace tide
