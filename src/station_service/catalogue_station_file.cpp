#include "station_service/catalogue_station_file.hpp"

#include <exception>

#include "catalogue/catalogue.hpp"
#include "catalogue/catalogue_conversion.hpp"
#include "catalogue/installed_stations.hpp"
#include "catalogue/station_choice.hpp"

namespace tide {

std::optional<std::string> CatalogueStationFile(const std::string& typed,
                                                const StationFolders& folders) {
  if (!IsIdShaped(typed) || folders.installed.empty()) return std::nullopt;
  try {
    const Catalogue catalogue = ReadCatalogue(InstalledCataloguePath(folders.installed).string());
    const CatalogueStation* station = FindById(catalogue, typed);
    if (station == nullptr) return std::nullopt;
    return StationFileBytes(*station);
  } catch (const std::exception&) {
    // A damaged catalogue, or a station the file cannot hold: as a name that
    // names no file.
    return std::nullopt;
  }
}

}  // namespace tide
