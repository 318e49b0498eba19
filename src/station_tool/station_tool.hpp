#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "command_kit/command_errors.hpp"

namespace tide {

// Exit statuses of tidepred-station, the toolkit's; ToolFileBad: a checked
// file is bad, or an import or list failed.
inline constexpr int ToolSucceeded = ExitSuccess;
inline constexpr int ToolFileBad = ExitWorkFailure;
inline constexpr int ToolUsageError = ExitUsageError;

// Runs one command line (without the program name); reports go to out,
// errors to err, one line each.
int RunStationTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tide
