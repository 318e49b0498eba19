#pragma once

#include <string>
#include <vector>

#include "station/station_folders.hpp"

namespace tide {

inline constexpr const char* StationListFileName = "STALIST.T&C";

// The station list file's text items in order, one row of the station screen
// each; the dialog writes them. The list is the current folder's, else the
// installed one; a missing list raises Failure 53.
std::vector<std::string> ReadStationList(const StationFolders& folders = {});

}  // namespace tide
