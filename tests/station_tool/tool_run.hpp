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

}  // namespace tide::testing
