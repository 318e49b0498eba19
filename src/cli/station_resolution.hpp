#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/station_datums.hpp"
#include "cli/subordinate_reference.hpp"
#include "station/station_data.hpp"

namespace tide {

// The station a STATION argument names, loaded as the dialog would load it.
struct ResolvedStation {
  StationData data;
  std::string name;                           // the name line in UTF-8
  std::optional<std::string> timeZone;        // known for a catalogue station
  std::optional<double> standardOffsetHours;  // known for a catalogue station
  std::optional<double> latitude;             // degrees north, known for a catalogue station
  std::optional<double> longitude;            // degrees east, known for a catalogue station
  std::string datumName;                      // the heights' chart datum, when known
  std::optional<double> z0;                   // a catalogue station's mean sea level above it (m)
  std::vector<StationDatum> datums;           // the datums its source publishes, above datumName
  std::optional<std::string> chosen;          // "Boston (noaa/8443970)" when words chose it
  std::optional<std::string> catalogueId;     // a catalogue station, or a file add wrote for one
  bool fromFile = false;                      // read from a station data file
  // A catalogue station of heights whose chart datum has no published offset
  // (no z0): its heights are relative to mean sea level, not to the datum.
  bool heightsFromMeanSeaLevel = false;
  // A subordinate station: its own name, position, zone and datum above, its
  // reference's constants in `data` (with its own flood and ebb directions),
  // and what its predictions come from.
  std::optional<SubordinateReference> subordinate = std::nullopt;
  // A catalogue station's published constituents as published (metres or
  // knots, Greenwich phase lags), the 37 it has and then the others; empty for
  // a file. Which model predicts with them: see MakeStationModel.
  std::vector<PublishedConstituent> constituents;
};

// STATION is, in this order: a station data file (in the current folder, else
// in the installed stations folder, as the dialog looks for it); a catalogue
// id ("noaa/8443970"); words that match exactly one catalogue station. A file
// is read without looking at the catalogue. A catalogue station becomes the
// station file `tidepred-station add` writes for it, for the standard time of
// `utcOffsetHours` when given (as add's --utc-offset).
//
// With `recogniseFile`, a station file that is byte for byte the file
// `tidepred-station add` writes for a catalogue station (its name line ends
// with the station's code) is recognised as that station: its zone and
// standard-time offset are known, so --utc and --zone auto need no
// --utc-offset. It is still read as a file. (Only then is the catalogue read
// for a file: that costs more than the file's whole prediction.)
//
// A STATION that exists as a path is the user's station file: one the
// program would refuse, or a folder, a device or a file that does not open,
// is a WorkFailure in the dialog's plain words, naming the file and the line
// where there is one ("cannot read the station file BAD.TXT: bad number in
// line 7 of the file", "... /etc: it is a folder"); so is a damaged
// catalogue. A STATION that names nothing is a UsageError; one whose words
// match several stations is a UsageError listing them.
ResolvedStation ResolveStation(std::string_view station,
                               std::optional<double> utcOffsetHours = std::nullopt,
                               bool recogniseFile = false);

// Code page 437 text (a station name line) in UTF-8.
std::string Cp437TextToUtf8(std::string_view text);

}  // namespace tide
