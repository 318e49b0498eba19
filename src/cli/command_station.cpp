/*
 * Turns the typed STATION into an opened station record, refuses records whose numbers cannot be
 * listed, and fills the heading for results. PrepareStation tries the text as a position first and
 * otherwise leaves it to OpenStation; it either returns the record or throws. The other two public
 * functions work on such a record and do not change it.
 */
#include "cli/command_station.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "astro/constituent_arguments.hpp"
#include "catalogue/position_text.hpp"
#include "cli/station_errors.hpp"
#include "cli/station_operands.hpp"
#include "command_kit/command_errors.hpp"
#include "core/amplitude_bound.hpp"
#include "engine/curve_extent.hpp"
#include "station_service/nearest_station.hpp"
#include "station_service/station_model.hpp"

namespace tide {

namespace {

void SayChosen(const std::optional<std::string>& chosen, const PredictionOptions& options,
               OutputStream& messages) {
  if (!chosen || options.quiet) return;
  messages.Write("tidepred: " + *chosen + "\n");
  // Flushed at once, so the note is out before the results or the error that follow it.
  messages.Flush();
}

// The fewest digits that read back as the same double, so a message shows 80.5 and not 80.500000.
// Such a text takes at most 24 characters, which is why the 32 always suffice and the error code
// is not looked at.
std::string Shortest(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// Refuses the first amplitude above the physical bound.
void RefuseUnphysicalAmplitudes(const StationRecord& station) {
  const StationData& data = station.station.data;
  // Decides both the bound and the unit in the message, knots for a current and feet for a tide,
  // so the two always agree.
  const bool current = IsCurrentStation(data);
  const double bound = LargestStationFileAmplitude(current);
  // Constituents are numbered from 1, hence the loop includes ConstituentCount itself. The sign is
  // ignored: -500 is as far out of range as 500.
  for (int k = 1; k <= ConstituentCount; ++k) {
    if (!(std::fabs(data.amplitude[k]) > bound)) continue;
    const std::string units = current ? " knots" : " feet";
    throw WorkFailure(station.station.name + ": the amplitude of " +
                      std::string(ConstituentNames()[k]) + ", " + Shortest(data.amplitude[k]) +
                      units + ", is above " + Shortest(std::round(bound)) + units +
                      ", more than any tide has: the station is refused");
  }
}

// STATION as typed: a position that is no station file is the nearest
// station to it (a tide one unless --kind current), else what OpenStation finds.
StationOutcome<StationRecord> OpenTypedStation(std::string_view stationArgument,
                                               const PredictionOptions& options,
                                               bool catalogueOnly) {
  // A copy of the user's options, in which catalogueOnly is set from the output and not from
  // anything typed.
  StationRequest request = options;
  request.catalogueOnly = catalogueOnly;
  // A station file wins over a position of the same spelling. With catalogueOnly the name is not
  // even tested as a file, and text that is no position falls through to OpenStation under the
  // same restriction.
  if (catalogueOnly || !IsStationFileName(std::string(stationArgument))) {
    if (const auto position = ReadPositionText(stationArgument)) {
      const CatalogueKind kind =
          options.nearestCurrent ? CatalogueKind::Current : CatalogueKind::Tide;
      return OpenNearestStation(Position{position->first, position->second}, kind, request);
    }
  }
  return OpenStation(stationArgument, request);
}

}  // namespace

StationRecord PrepareStation(std::string_view stationArgument, const PredictionOptions& options,
                             CommandOutput& output) {
  OutputStream& messages = output.messages;
  StationOutcome<StationRecord> opened =
      OpenTypedStation(stationArgument, options, output.catalogueOnly);
  if (!opened.HasValue()) {
    // The note comes first here too, so the user sees which station the words chose before reading
    // what is wrong with it. ThrowStationProblem has to leave by throwing, since the Value below
    // exists only on success.
    SayChosen(opened.Problem().chosen, options, messages);
    ThrowStationProblem(opened.Problem(), messages);
  }
  SayChosen(opened.Value().station.chosen, options, messages);
  return std::move(opened.Value());
}

void RefuseOverflowingStation(const StationRecord& station, std::string_view use) {
  if (!StationCurveIsFinite(station.station.data)) {
    throw WorkFailure(station.station.name + ": the predicted values are too large to " +
                      std::string(use));
  }
  // Runs second, so a station whose curve overflows is reported with `use`, and only a finite one
  // is measured against the physical bound.
  RefuseUnphysicalAmplitudes(station);
}

ResultHeading HeadingFor(const StationRecord& station, ResultKind kind) {
  ResultHeading heading;
  heading.station = station.station.name;
  heading.current = IsCurrentStation(station.station.data);
  heading.units = station.units.name;
  heading.datum = station.units.datum;
  // Stations without a catalogue id are keyed by their name.
  heading.key = station.station.catalogueId.value_or(station.station.name);
  heading.latitude = station.station.latitude;
  heading.longitude = station.station.longitude;
  heading.datum = station.units.datum;
  heading.key = station.station.catalogueId.value_or(station.station.name);
  heading.latitude = station.station.latitude;
  heading.longitude = station.station.longitude;
  heading.kind = kind;
  heading.meanSeaLevel = station.station.heightsFromMeanSeaLevel;
  heading.reference = station.station.subordinate;
  heading.constituents = GeneralModelConstituents(station.station);
  return heading;
}

}  // namespace tide
