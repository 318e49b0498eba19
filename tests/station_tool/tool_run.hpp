#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "station_tool/station_tool.hpp"

namespace tide::testing {

struct ToolRun {
  int status;
  std::string out, err;
};

inline ToolRun RunTool(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  const int status = RunStationTool(arguments, out, err);
  return {status, out.str(), err.str()};
}

inline std::string ShippedCatalogue() {
  return std::string(TIDE_STATIONS_DIR) + "/catalogue.csv";
}

// The line that refuses --utc-offset OFFSET: a number of hours from -12 to +14
// in whole minutes, as the command line reads it.
inline std::string UtcOffsetRefusal(const std::string& offset) {
  const bool number = offset != "1d0" && offset != "nan";
  return "tidepred-station: --utc-offset '" + offset + "' is not " +
         (number ? "an offset of standard time: hours from -12 to +14 in whole minutes"
                 : "a number") +
         " (see tidepred-station --help)\n";
}

}  // namespace tide::testing
