#include "cli/command_station.hpp"

#include <cstdio>
#include <string>

#include "cli/station_errors.hpp"
#include "command_kit/command_errors.hpp"
#include "engine/curve_extent.hpp"
#include "station_service/station_model.hpp"

namespace tide {

namespace {

void SayChosen(const std::optional<std::string>& chosen, const PredictionOptions& options) {
  if (!chosen || options.quiet) return;
  const std::string line = "tidepred: " + *chosen + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

StationRecord PrepareStation(std::string_view stationArgument, const PredictionOptions& options) {
  StationOutcome<StationRecord> opened = OpenStation(stationArgument, options);
  if (!opened.HasValue()) {
    SayChosen(opened.Problem().chosen, options);
    ThrowStationProblem(opened.Problem());
  }
  SayChosen(opened.Value().station.chosen, options);
  return std::move(opened.Value());
}

void RefuseOverflowingStation(const StationRecord& station, std::string_view use) {
  if (StationCurveIsFinite(station.station.data)) return;
  throw WorkFailure(station.station.name + ": the predicted values are too large to " +
                    std::string(use));
}

ResultHeading HeadingFor(const StationRecord& station, ResultKind kind) {
  ResultHeading heading;
  heading.station = station.station.name;
  heading.current = IsCurrentStation(station.station.data);
  heading.units = station.units.name;
  heading.kind = kind;
  heading.meanSeaLevel = station.station.heightsFromMeanSeaLevel;
  heading.reference = station.station.subordinate;
  heading.constituents = GeneralModelConstituents(station.station);
  return heading;
}

}  // namespace tide
