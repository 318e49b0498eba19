#pragma once

#include <string>
#include <vector>

namespace tide {

// The column where the station screen's "DATA FILE NAME" header stands.
inline constexpr int ListFileNameColumn = 64;

struct ListedStation {
  std::string name;
  std::string fileName;
};

struct StationListing {
  std::vector<ListedStation> stations;  // sorted by name
  std::vector<std::string> skipped;     // one line each: the file and why
  std::string text;                     // the list file's bytes
};

// One list line: the name padded so that the file name starts at column 64
// (one blank at least), the whole line in double quotes when it holds a comma.
// Empty when the line cannot be written so that it reads back whole.
std::string StationListLine(const ListedStation& station);

// Loads every regular file of the folder with the program's loader (the list
// file and hidden files apart) and lists those it reads.
StationListing ListStationFolder(const std::string& folder);

}  // namespace tide
