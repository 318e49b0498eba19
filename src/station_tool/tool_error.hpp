#pragma once

#include <string>

namespace tide {

// A one-line message that stops the command, naming the file (and line) at fault.
struct ToolError {
  std::string message;
};

// "FILE:LINE: what" (the line left out when it is 0).
std::string AtLine(const std::string& fileName, int line, const std::string& what);

}  // namespace tide
