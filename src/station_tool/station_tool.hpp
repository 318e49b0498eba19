#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tide {

// Exit statuses of tidepred-station.
inline constexpr int ToolSucceeded = 0;
inline constexpr int ToolFileBad = 1;  // a checked file is bad, or an import or list failed
inline constexpr int ToolUsageError = 2;

// Runs one command line (without the program name); reports go to out,
// errors to err, one line each.
int RunStationTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tide
