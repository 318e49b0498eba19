#pragma once

#include <optional>
#include <string>
#include <string_view>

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
};

// STATION is, in this order: a station data file path; a catalogue id
// ("noaa/8443970"); words that match exactly one catalogue station. A file is
// read without looking at the catalogue. A file the program would refuse is a
// WorkFailure with the dialog's message in plain words ("BAD.TXT: bad number
// in line 7 of the file"); a STATION that names nothing, or several stations,
// is a UsageError.
ResolvedStation ResolveStation(std::string_view station);

// The dialog's refusal message in plain words: "BAD NUMBER IN LINE 7 OF FILE
// - HIT ANY KEY TO CONTINUE" becomes "bad number in line 7 of the file".
std::string PlainRefusal(std::string_view message);

}  // namespace tide
