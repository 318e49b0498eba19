/*
 * Reads one station's datums from the installed folder, with a CatalogueError passed on as a
 * WorkFailure, not as a StationRefusal.
 */
#include "station_service/installed_datums.hpp"

#include <filesystem>
#include <optional>

#include "catalogue/catalogue_error.hpp"
#include "catalogue/installed_stations.hpp"
#include "command_kit/command_errors.hpp"

namespace tide {

std::vector<StationDatum> InstalledStationDatums(std::string_view id) {
  const std::optional<std::filesystem::path> folder = InstalledStationsFolder();
  if (!folder) return {};
  try {
    // Whether the file exists is not checked here; that case is left to ReadStationDatums.
    return ReadStationDatums(StationDatumsPath(*folder), id);
  } catch (const CatalogueError& failure) {
    throw WorkFailure(failure.what());
  }
}

}  // namespace tide
