#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "catalogue/station_search.hpp"

namespace tide {

// The listing of found stations that `tidepred-station find` and `tidepred
// stations` write: one line each with the id, the kind and a subordinate
// station's mark ("sub of noaa/8447930", the column left out when no row has
// one), the name, locality and region, the country, latitude and longitude
// (four decimals) and, for a search near a position, the distance; text
// columns padded on the right, numbers on the left, two blanks apart. The id shown is the short one
// (ticon/399), which every command takes as well as the long one.
std::string StationRows(std::span<const StationMatch> matches);

// "\"boston ma\"", "\"boston\" (tide)" or "the position": what was searched.
std::string DescribeQuery(const StationQuery& query);

// The line after a listing cut at its limit: "3 more stations match (--limit N
// shows N, --limit 0 all)".
std::string MoreMatchesLine(std::size_t more);

}  // namespace tide
