#pragma once

#include <cstddef>
#include <string>

#include "catalogue/catalogue.hpp"

namespace tide {

// The most characters of a name line that `tidepred-station add` writes. The
// station screen shows a list line as the name padded to column 64, then the
// file name: a longer name pushes the file name out of its column and the
// line past column 80. The products write the name line from column 1 of an
// 80-column line (79 would do there); the same name serves both, so that the
// list line and the file's name line agree and the list can be rebuilt from
// the files.
inline constexpr std::size_t StationNameWidth = 63;

// The station file's name line for a catalogue station, in code page 437:
// the name in upper case without parentheses, the region (its code where it
// has one of letters), CURRENT for a current station, and the source's
// station id in parentheses: "BOSTON MA (8443970)". When that is longer than
// StationNameWidth it is shortened, in this order, each step only when the
// one before does not fit:
//   1. a TICON id (name-SITE-country-provider) is given as its site number
//      or code alone: "(1104715)" for ..._boston_ma-1104715-usa-usgs;
//   2. the name loses its last words, one at a time (the region, CURRENT and
//      the id stay whole);
//   3. a first word too long for the room left is cut to fit it;
//   4. a region and an id that leave no room for a name: the line is cut at
//      the width.
std::string StationNameLine(const CatalogueStation& station);

}  // namespace tide
