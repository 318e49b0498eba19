/*
 * Joins file, line and message; a negative line is left out just like 0.
 */
#include "station_tool/tool_error.hpp"

namespace tide {

std::string AtLine(const std::string& fileName, int line, const std::string& what) {
  if (line <= 0) return fileName + ": " + what;
  return fileName + ":" + std::to_string(line) + ": " + what;
}

}  // namespace tide
