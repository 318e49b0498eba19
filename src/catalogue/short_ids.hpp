#pragma once

#include <string>
#include <string_view>

#include "catalogue/catalogue.hpp"

namespace tide {

// short_ids.csv (header "id,short_id", sorted by id) into the stations'
// shortId and the catalogue's byShortId; a station it does not name has no
// short id but its id. Throws CatalogueError naming the file and line for
// an id not in the catalogue, and for a short id that is another station's
// id or short id.
void ReadShortIds(std::string_view text, const std::string& fileName, Catalogue& catalogue);

}  // namespace tide
