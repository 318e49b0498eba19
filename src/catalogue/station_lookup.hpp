#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.hpp"

namespace tide {

// What a look-up of one id found.
enum class LookUpOutcome { Found, NoSuchId, ReadEverything };

struct StationLookUp {
  LookUpOutcome outcome = LookUpOutcome::ReadEverything;
  std::optional<CatalogueStation> station;  // when found
};

// The station of this id or short id from the catalogue file at path and the
// files beside it, without reading them whole: each is sorted by id, so its
// row is found by halving, and only that row (and the station's other
// constituents, with content Everything) is read and checked, with the
// headers. A prediction by id thus reads a few pages instead of megabytes.
// ReadEverything when the files are not such that a row can be found so
// (a quoted id); the whole catalogue must then be read. Throws CatalogueError
// naming the file and line for a file that cannot be read, a wrong header or
// a damaged row of the station.
StationLookUp LookUpStation(const std::string& path, std::string_view id,
                            CatalogueContent content = CatalogueContent::Everything);

}  // namespace tide
