#include "station_service/catalogue_station_file.hpp"

#include <exception>

#include "catalogue/catalogue.hpp"
#include "catalogue/catalogue_conversion.hpp"
#include "catalogue/installed_stations.hpp"
#include "catalogue/station_choice.hpp"
#include "catalogue/station_lookup.hpp"

namespace tide {

std::optional<std::string> CatalogueStationFile(const std::string& typed,
                                                const StationFolders& folders) {
  if (!IsIdShaped(typed) || folders.installed.empty()) return std::nullopt;
  try {
    // The station's own rows, found without reading the catalogue whole; the
    // whole read only for files that cannot be searched so.
    const std::string path = InstalledCataloguePath(folders.installed).string();
    const StationLookUp found = LookUpStation(path, typed, CatalogueContent::Constants);
    if (found.outcome == LookUpOutcome::Found) return StationFileBytes(*found.station);
    if (found.outcome == LookUpOutcome::NoSuchId) return std::nullopt;
    const Catalogue catalogue = ReadCatalogue(path, CatalogueContent::Constants);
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
