#pragma once

#include "console/output_channel.hpp"
#include "station/station_folders.hpp"

namespace tide {

inline constexpr const char* StationListFileName = "STALIST.T&C";

// Writes the station list file's text items from the cursor, one per line.
// The list is the current folder's, else the installed one; a missing list
// raises Failure 53.
void ListStations(OutputChannel& out, const StationFolders& folders = {});

}  // namespace tide
