#include "cli/command_station.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "astro/constituent_arguments.hpp"
#include "cli/station_clock.hpp"
#include "cli/station_model.hpp"
#include "command_kit/command_errors.hpp"
#include "core/amplitude_bound.hpp"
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
  return CommandStation{std::move(station), std::move(zone), std::move(units)};
}

namespace {

std::string Shortest(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// Refuses the first amplitude above the physical bound.
void RefuseUnphysicalAmplitudes(const CommandStation& station) {
  const StationData& data = station.station.data;
  const bool current = IsCurrentStation(data);
  const double bound = LargestStationFileAmplitude(current);
  for (int k = 1; k <= ConstituentCount; ++k) {
    if (!(std::fabs(data.amplitude[k]) > bound)) continue;
    const std::string units = current ? " knots" : " feet";
    throw WorkFailure(station.station.name + ": the amplitude of " +
                      std::string(ConstituentNames()[k]) + ", " + Shortest(data.amplitude[k]) +
                      units + ", is above " + Shortest(std::round(bound)) + units +
                      ", more than any tide has: the station is refused");
  }
}

}  // namespace

void RefuseOverflowingStation(const CommandStation& station, std::string_view use) {
  if (!StationCurveIsFinite(station.station.data)) {
    throw WorkFailure(station.station.name + ": the predicted values are too large to " +
                      std::string(use));
  }
  RefuseUnphysicalAmplitudes(station);
}

ResultHeading HeadingFor(const CommandStation& station, ResultKind kind) {
  ResultHeading heading;
  heading.station = station.station.name;
  heading.current = IsCurrentStation(station.station.data);
  heading.units = station.units.name;
  heading.kind = kind;
  heading.meanSeaLevel = station.station.heightsFromMeanSeaLevel;
  heading.reference = station.station.subordinate;
  heading.constituents = GeneralModelConstituents(station);
  return heading;
}

}  // namespace tide
