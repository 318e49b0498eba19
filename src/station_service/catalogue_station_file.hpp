#pragma once

#include <optional>
#include <string>

#include "station/station_folders.hpp"

namespace tide {

// The bytes of the station file that `tidepred-station add` would write for
// the catalogue station whose id is `typed` exactly ("noaa/8443970"), from
// the catalogue of the installed stations folder; nothing for any other text
// (words are not searched here), or when there is no readable catalogue.
// Nothing is written: the dialog loads the bytes as it loads a file.
std::optional<std::string> CatalogueStationFile(const std::string& typed,
                                                const StationFolders& folders);

}  // namespace tide
