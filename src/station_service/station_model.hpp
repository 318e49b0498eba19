#pragma once

#include <memory>
#include <optional>

#include "engine/tide_model.hpp"
#include "station_service/resolved_station.hpp"

namespace tide {

// The model that answers for a station over the UTC years firstYear..lastYear
// (hours since 1970-01-01 00:00 UTC on its axis, `standardOffsetSeconds`, the
// station's standard offset east of Greenwich, applied, 0 when it is not
// known), chosen by where the constants come from, never by how many there
// are: a station data file by the case of each UTC year, the dialog's
// formulas; a catalogue station by the general harmonic model with all its
// published constituents (those it knows), the node factors and arguments as
// the agency that published them predicts; a subordinate
// station (station.subordinate) by its reference's model, taken from here,
// with the published differences. Every front end takes every station's
// model from here and never knows which one answers.
std::unique_ptr<TideModel> MakeStationModel(const ResolvedStation& station,
                                            std::optional<int> standardOffsetSeconds, int firstYear,
                                            int lastYear);

// A subordinate station's model over its reference's, whose events are taken
// from a little before firstYear to a little after lastYear.
std::unique_ptr<TideModel> MakeSubordinateModel(const ResolvedStation& station, int firstYear,
                                                int lastYear);

// How many constituents the general harmonic model predicts the station with,
// for the headings that say so; nothing where the case of each year answers,
// and nothing for a catalogue station of the 37 alone (the headings of the
// station and of its station file say the same).
std::optional<int> GeneralModelConstituents(const ResolvedStation& station);

}  // namespace tide
