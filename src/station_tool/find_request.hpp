#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "catalogue/search_options.hpp"
#include "catalogue/station_search.hpp"
#include "station_tool/tool_arguments.hpp"

namespace tide {

// What a find is asked for, as its words and options give it.
struct FindRequest {
  StationQuery query;
  std::size_t limit = DefaultMatchLimit;  // 0: every match
  std::optional<std::string> catalogue;
  bool wide = false;  // whole values even on a terminal
};

// Throws UsageError for an unknown option or a bad value. Neither words nor
// a position is a search too: every station, by name (as tidepred stations).
FindRequest ReadFindRequest(Arguments& arguments);

}  // namespace tide
