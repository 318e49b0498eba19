#pragma once

#include <optional>
#include <string>

#include "catalogue/catalogue.hpp"

namespace tide {

// The catalogue that find and add read: the file given with --catalogue, else
// the one in the installed stations folder. Throws ToolError when there is
// none to read, CatalogueError for a damaged one.
Catalogue ReadToolCatalogue(const std::optional<std::string>& given,
                            CatalogueContent content = CatalogueContent::Everything);

}  // namespace tide
