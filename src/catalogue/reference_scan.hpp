#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"

namespace tide {

// The reference stations of the catalogue file at path whose ids `wanted`
// accepts, in the file's order, each row read and checked as a whole read
// checks it (with content's fields; no other constituents, no short ids).
// The other rows are passed over by their ids alone, unparsed: a look
// through the ids costs a read of the file, not the building of thousands of
// records. Throws CatalogueError naming the file and line for a file that
// cannot be read, a wrong header or a damaged row among those wanted.
std::vector<CatalogueStation> ReadReferenceStationsWhere(
    const std::string& path, const std::function<bool(std::string_view id)>& wanted,
    CatalogueContent content = CatalogueContent::Constants);

}  // namespace tide
