#pragma once

#include <string>

#include "station/station_data.hpp"

namespace tide {

// What a load did: read the file, or refused it with a one-line message.
struct LoadOutcome {
  bool refused = false;
  std::string message;  // e.g. "NOT ENOUGH DATA IN FILE - HIT ANY KEY TO CONTINUE"
  std::string reason;   // the same in plain words: "not enough data in the file"
};

inline constexpr long MinimumStationFileBytes = 144;

// Loads a station data file. A refused file leaves the station unchanged: one
// shorter than MinimumStationFileBytes, one with an item that is not a number
// or a kind below 0 (the message names the line: "BAD NUMBER IN LINE 7 OF
// FILE - HIT ANY KEY TO CONTINUE"). The caller shows the message. A name that
// is not a readable regular file raises Failure 53; a file that ends before
// its last item raises Failure 62.
LoadOutcome LoadStationData(const std::string& fileName, StationData& station);

// The same for a file's bytes already in memory (no size check against a
// file name, the refusals and failures as above).
LoadOutcome LoadStationBytes(std::string bytes, StationData& station);

}  // namespace tide
