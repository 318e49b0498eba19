// tidepred-station: makes, checks and lists station data files.
#include <iostream>
#include <string>
#include <vector>

#include "station_tool.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return tide::RunStationTool(arguments, std::cout, std::cerr);
}
