#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"

namespace tide {

// constituents.csv (header "id,name,amplitude,phase", one row per station
// and constituent, grouped by id in the catalogue's order) into the
// stations' extraConstituents. Throws CatalogueError naming the file and
// line for an id that is no reference station of the catalogue or out of
// order, one of the 37 by another name, a name given twice for a station,
// or a damaged number.
void ReadExtraConstituents(std::string_view text, const std::string& fileName,
                           std::vector<CatalogueStation>& stations);

// A constituents.csv that is there must hold at least its header: an empty
// one is damaged, not a catalogue without other constituents. Throws
// CatalogueError naming the file.
void RequireConstituentsHeader(std::string_view text, const std::string& fileName);

// The same for rows without the header, starting on line firstLine of the
// file: the rows of one station that a look-up found.
void ReadExtraConstituentRows(std::string_view rows, const std::string& fileName, int firstLine,
                              std::vector<CatalogueStation>& stations);

}  // namespace tide
