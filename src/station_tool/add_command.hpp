#pragma once

#include <ostream>

#include "station_tool/tool_arguments.hpp"

namespace tide {

// tidepred-station add ID... [--dir DIR] [--utc-offset HOURS]
// [--catalogue FILE]: writes each catalogue station's data file into DIR and
// puts its line into DIR's STALIST.T&C. Returns the exit status; throws
// UsageError, ToolError or CatalogueError.
int Add(Arguments& arguments, std::ostream& out);

}  // namespace tide
