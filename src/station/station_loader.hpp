#pragma once

#include <string>

#include "station/station_data.hpp"

namespace tide {

// What a load did: read the file, or refused it with a one-line message.
struct LoadOutcome {
  bool refused = false;
  std::string message;  // e.g. "NOT ENOUGH DATA IN FILE - HIT ANY KEY TO CONTINUE"
};

inline constexpr long MinimumStationFileBytes = 144;

// Loads a station data file. A refused file leaves the station unchanged. A
// file that cannot be opened raises Failure 53; one that ends before its last
// item raises Failure 62.
LoadOutcome LoadStationData(const std::string& fileName, StationData& station);

}  // namespace tide
