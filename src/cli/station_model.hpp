#pragma once

#include <memory>
#include <optional>

#include "cli/command_station.hpp"
#include "engine/tide_model.hpp"

namespace tide {

// The model that answers for a command's station over the UTC years
// firstYear..lastYear (hours since 1970-01-01 00:00 UTC on its axis, the
// station's standard offset applied), chosen by where the constants come
// from: a station data file by the case of each UTC year, the specified
// formulas; a catalogue station by the general harmonic model with all its
// published constituents (those it knows), the node factors and arguments as
// the agency that published them predicts; a subordinate
// station (station.station.subordinate) by its reference's model, taken from
// here, with the published differences. The commands and the graph take every
// station's model from here and never know which one answers.
std::unique_ptr<TideModel> MakeStationModel(const CommandStation& station, int firstYear,
                                            int lastYear);

// A subordinate station's model over its reference's, whose events are taken
// from a little before firstYear to a little after lastYear.
std::unique_ptr<TideModel> MakeSubordinateModel(const CommandStation& station, int firstYear,
                                                int lastYear);

// How many constituents the general harmonic model predicts the station with,
// for the headings that say so; nothing where the case of each year answers,
// and nothing for a catalogue station of the 37 alone (the headings of the
// station and of its station file say the same).
std::optional<int> GeneralModelConstituents(const CommandStation& station);

}  // namespace tide
