#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "catalogue/station_search.hpp"

namespace tide {

// The listing of found stations that `tidepred-station find` and `tidepred
// stations` write: one line each with the id, the kind, the name, locality and
// region, the country, latitude and longitude (four decimals) and, for a search
// near a position, the distance; text columns padded on the right, numbers on
// the left, two blanks apart.
std::string StationRows(std::span<const StationMatch> matches);

// "\"boston ma\"", "\"boston\" (tide)" or "the position": what was searched.
std::string DescribeQuery(const StationQuery& query);

// The line after a listing cut at its limit: "3 more stations match (--limit N
// shows N, --limit 0 all)".
std::string MoreMatchesLine(std::size_t more);

}  // namespace tide
