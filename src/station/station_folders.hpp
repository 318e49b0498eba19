#pragma once

#include <string>

namespace tide {

// Where the dialog finds the station list and the data files: the current
// folder first, then the installed stations (empty: there are none), so that
// a folder with files of its own reads exactly those.
struct StationFolders {
  std::string installed;
};

// The name to open for a station list or data file name as typed: the name
// itself when it is a file here (or when nothing else fits), else the file
// of that name in the installed folder. In either folder, a name that is no
// file but the name of exactly one regular file there without regard to case
// ("boston.txt" for BOSTON.TXT) is that file: the files come from a system
// whose names are not case-sensitive. An absolute name is not looked for in
// the installed folder.
std::string LocateStationFile(const std::string& fileName, const StationFolders& folders);

}  // namespace tide
