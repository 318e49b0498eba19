#pragma once

#include <ostream>

#include "station_tool/tool_arguments.hpp"

namespace tide {

// tidepred-station check [--strict] FILE...: each file read as tidepred reads
// it, its findings by line and a verdict; ToolFileBad when one is bad (or,
// with --strict, has a warning).
int Check(Arguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace tide
