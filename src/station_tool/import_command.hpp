#pragma once

#include <ostream>

#include "station_tool/tool_arguments.hpp"

namespace tide {

// tidepred-station import TABLE -o FILE ...: a published table of harmonic
// constants into a station data file. Returns the exit status; throws
// UsageError or ToolError.
int Import(Arguments& arguments, std::ostream& out);

}  // namespace tide
