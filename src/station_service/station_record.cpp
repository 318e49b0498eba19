/*
 * Resolves the text to a station first, then derives clock, units and datum from it, and moves all
 * of them into one record. A problem found while resolving is returned as it is; the exceptions of
 * the later choices become problems here, so they can carry the note of which station was chosen.
 * The model is made later from the finished record, with the standard offset that its zone holds.
 */
#include "station_service/station_record.hpp"

#include <optional>
#include <string>
#include <utility>

#include "command_kit/command_errors.hpp"
#include "station_service/station_clock.hpp"
#include "station_service/station_model.hpp"
#include "station_service/station_resolution.hpp"

namespace tide {

namespace {

StationProblem ProblemOf(StationProblem::Kind kind, const std::string& message,
                         const std::optional<std::string>& chosen) {
  StationProblem problem{kind, message, {}, {}};
  problem.chosen = chosen;
  return problem;
}

}  // namespace

StationOutcome<StationRecord> OpenStation(std::string_view text, const StationRequest& request) {
  // A file's zone and offset matter only to a clock other than its own.
  const bool recognise =
      (request.utc || request.zone) && (!request.utcOffsetHours || request.zone == "auto");
  // With --utc alone the file is recognised, to find its offset; with --utc and an offset of -5 it
  // is not. Zone "auto" asks for it even then, since an offset names no zone.
  StationOutcome<ResolvedStation> resolved =
      ResolveStation(text, ResolveOptions{request.utcOffsetHours, recognise, request.catalogueOnly});
  if (!resolved.HasValue()) return resolved.Problem();
  ResolvedStation& station = resolved.Value();
  try {
    DisplayZone zone = ChooseDisplayZone(request, station);
    ValueUnits units = ChooseUnits(request, station);
    // Must follow ChooseUnits: the shift is scaled by the name of the unit chosen there.
    ChooseDatum(request, station, units);
    // The station is moved from only after the last choice, so the handlers below can still read
    // station.chosen.
    return StationRecord{std::move(station), std::move(zone), std::move(units)};
  } catch (const UsageError& error) {
    return ProblemOf(StationProblem::Kind::Usage, error.what(), station.chosen);
  } catch (const WorkFailure& error) {
    return ProblemOf(StationProblem::Kind::Work, error.what(), station.chosen);
  }
}

std::unique_ptr<TideModel> MakeStationModel(const StationRecord& record, int firstYear,
                                            int lastYear) {
  return MakeStationModel(record.station, record.zone.StandardOffset(), firstYear, lastYear);
}

}  // namespace tide
