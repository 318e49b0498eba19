#pragma once

#include <string>

#include "catalogue/catalogue.hpp"

namespace tide {

// The catalogue of the installed stations folder (TIDE_STATIONS, or
// share/tidepred/stations under the install prefix). No folder or no
// catalogue there: a UsageError that starts with `what` and says so; a damaged
// catalogue: a WorkFailure naming its file and line.
Catalogue ReadInstalledCatalogue(const std::string& what,
                                 CatalogueContent content = CatalogueContent::Everything);

}  // namespace tide
