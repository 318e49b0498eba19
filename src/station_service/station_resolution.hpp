#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "station_service/resolved_station.hpp"
#include "station_service/station_problem.hpp"

namespace tide {

// What a resolution is asked beyond the text: see ResolveStation.
struct ResolveOptions {
  std::optional<double> utcOffsetHours;
  bool recogniseFile = false;
  bool catalogueOnly = false;  // ids and words only, never a file
};

// The station that `station` names (a STATION argument, a request's station),
// which is, in this order: a station data file (in the current folder, else
// in the installed stations folder, as the dialog looks for it); a catalogue
// id ("noaa/8443970"); words that match exactly one catalogue station. A file
// is read without looking at the catalogue. A catalogue station becomes the
// station file `tidepred-station add` writes for it, for the standard time of
// `request.utcOffsetHours` when given (as add's --utc-offset).
//
// With `request.recogniseFile`, a station file that is byte for byte the file
// `tidepred-station add` writes for a catalogue station (its name line ends
// with the station's code) is recognised as that station: its zone and
// standard-time offset are known, so --utc and --zone auto need no
// --utc-offset. It is still read as a file. (Only then is the catalogue read
// for a file: that costs more than the file's whole prediction.)
//
// A STATION that exists as a path is the user's station file: one the
// program would refuse, or a folder, a device or a file that does not open,
// is a Work problem in the dialog's plain words, naming the file and the line
// where there is one ("cannot read the station file BAD.TXT: bad number in
// line 7 of the file", "... /etc: it is a folder"); so is a damaged
// catalogue. A STATION that names nothing is a Usage problem; one whose words
// match several stations is a Usage problem with their rows. Writes nothing
// and keeps nothing between calls: safe from several threads at once.
StationOutcome<ResolvedStation> ResolveStation(std::string_view station,
                                               const ResolveOptions& request = {});

// Code page 437 text (a station name line) in UTF-8.
std::string Cp437TextToUtf8(std::string_view text);

}  // namespace tide
