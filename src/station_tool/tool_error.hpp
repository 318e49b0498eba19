#pragma once

#include <string>

#include "command_kit/command_errors.hpp"

namespace tide {

// A one-line message that stops the command, naming the file (and line) at
// fault: the toolkit's failed work, exit status 1.
using ToolError = WorkFailure;

// "FILE:LINE: what" (the line left out when it is 0).
std::string AtLine(const std::string& fileName, int line, const std::string& what);

}  // namespace tide
