#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "catalogue/station_search.hpp"

namespace tide {

// The listing of found stations that `tidepred-station find` and `tidepred
// stations` write: one line each with the id, the kind and a subordinate
// station's mark ("sub of noaa/8447930", the column left out when no row has
// one), the name, locality and region, the country, latitude and longitude
// (four decimals) and, for a search near a position, the distance; text
// columns padded on the right, numbers on the left, two blanks apart. The id
// shown is the short one (ticon/399), which every command takes as well as the
// long one.
//
// With `room` (a terminal's 80 columns), the short listing that fits it: the
// id, kind, mark, name, place (with the region's code), country and the
// distance, a value too long for its column cut with an ellipsis: the name and
// the place first, so that the id, the kind and the mark stay whole.
std::string StationRows(std::span<const StationMatch> matches,
                        std::optional<std::size_t> room = std::nullopt);

// The columns a listing for people fits.
inline constexpr std::size_t TerminalColumns = 80;

// "\"boston ma\"", "\"boston\" (tide)" or "the position": what was searched.
std::string DescribeQuery(const StationQuery& query);

// The line after a listing cut at its limit: "3 more stations match (--limit N
// shows N, --limit 0 all)".
std::string MoreMatchesLine(std::size_t more);

// Within how many kilometres a search near a position counts the stations
// it did not list.
inline constexpr double NearbyKm = 50;

// The line after a listing near a position cut at its limit, given the rows
// not shown: how many of them lie within NearbyKm ("4 more stations lie
// within 50 km (--limit N shows N)"); nothing when none does, as every
// station of the catalogue matches a position.
std::optional<std::string> MoreNearbyLine(std::span<const StationMatch> rest);

}  // namespace tide
