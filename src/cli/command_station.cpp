#include "cli/command_station.hpp"

#include <cstdio>
#include <string>

#include "cli/station_clock.hpp"
#include "cli/station_model.hpp"
#include "command_kit/command_errors.hpp"
#include "engine/curve_extent.hpp"

namespace tide {

CommandStation PrepareStation(std::string_view stationArgument, const CaseOptions& options) {
  // A file's zone and offset matter only to a clock other than its own.
  const bool recognise =
      (options.utc || options.zone) && (!options.utcOffsetHours || options.zone == "auto");
  ResolvedStation station = ResolveStation(stationArgument, options.utcOffsetHours, recognise);
  if (station.chosen && !options.quiet) {
    const std::string line = "tidepred: " + *station.chosen + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  DisplayZone zone = ChooseDisplayZone(options, station);
  ValueUnits units = ChooseUnits(options, station);
  ChooseDatum(options, station, units);
  return CommandStation{std::move(station), std::move(zone), std::move(units)};
}

void RefuseOverflowingStation(const CommandStation& station, std::string_view use) {
  if (StationCurveIsFinite(station.station.data)) return;
  throw WorkFailure(station.station.name + ": the predicted values are too large to " +
                    std::string(use));
}

ResultHeading HeadingFor(const CommandStation& station, ResultKind kind) {
  ResultHeading heading;
  heading.station = station.station.name;
  heading.current = IsCurrentStation(station.station.data);
  heading.units = station.units.name;
  heading.datum = station.units.datum;
  heading.key = station.station.catalogueId.value_or(station.station.name);
  heading.latitude = station.station.latitude;
  heading.longitude = station.station.longitude;
  heading.kind = kind;
  heading.meanSeaLevel = station.station.heightsFromMeanSeaLevel;
  heading.reference = station.station.subordinate;
  heading.constituents = GeneralModelConstituents(station);
  return heading;
}

}  // namespace tide
