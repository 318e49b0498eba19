#pragma once

#include <ostream>

#include "station_tool/tool_arguments.hpp"

namespace tide {

// tidepred-station find TEXT... [--near LAT,LON] [--kind tide|current]
// [--limit N] [--catalogue FILE]: the matching catalogue stations, best first,
// one row each on out; how many more matched on err. Returns 0, or 1 when
// nothing matches. Throws UsageError, ToolError or CatalogueError.
int Find(Arguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace tide
