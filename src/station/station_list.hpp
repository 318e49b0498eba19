#pragma once

#include "console/output_channel.hpp"

namespace tide {

inline constexpr const char* StationListFileName = "STALIST.T&C";

// Writes the station list file's text items from the cursor, one per line.
// A missing list raises Failure 53.
void ListStations(OutputChannel& out);

}  // namespace tide
