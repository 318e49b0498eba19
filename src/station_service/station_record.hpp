#pragma once

#include <memory>
#include <string_view>

#include "engine/tide_model.hpp"
#include "station_service/display_zone.hpp"
#include "station_service/resolved_station.hpp"
#include "station_service/station_problem.hpp"
#include "station_service/station_request.hpp"
#include "station_service/value_units.hpp"

namespace tide {

// A station as a front end predicts and shows it: the station (its data,
// zone, datum, reference and the note of which station words chose), the
// clock of its times and the units of its values.
struct StationRecord {
  ResolvedStation station;
  DisplayZone zone;
  ValueUnits units;
};

// The one call of every front end: the station that `text` names
// (ResolveStation: a file, an id or words), with the clock and units that
// `request` asks for (ChooseDisplayZone, ChooseUnits). A file's zone and
// offset are looked for in the catalogue only when the clock asked for needs
// them. Every refusal is a StationProblem; nothing is written and nothing of
// the process is changed, so calls from several threads at once are safe.
StationOutcome<StationRecord> OpenStation(std::string_view text, const StationRequest& request);

// The record's model over the UTC years firstYear..lastYear (MakeStationModel),
// on the station's standard-time offset when it is known.
std::unique_ptr<TideModel> MakeStationModel(const StationRecord& record, int firstYear,
                                            int lastYear);

}  // namespace tide
