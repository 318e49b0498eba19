/*
 * Finds the catalogue file in the installed stations folder and reads as much of it as a caller
 * needs. The Read functions settle the path first, so a missing folder or file is refused before
 * any reading, and turn a CatalogueError into a Work refusal. The Open functions call them and
 * hand the same refusal back as a value. The look-up by id takes a path of its own, where a
 * missing folder or file gives an empty result.
 */
#include "station_service/installed_catalogue.hpp"

#include <filesystem>
#include <system_error>

#include "catalogue/catalogue_error.hpp"
#include "catalogue/installed_stations.hpp"
#include "catalogue/search_index.hpp"
#include "catalogue/station_lookup.hpp"

namespace tide {

namespace {

// The installed catalogue's path, or the refusal that there is none.
std::filesystem::path InstalledCatalogueOrRefusal(const std::string& what) {
  const std::optional<std::filesystem::path> folder = InstalledStationsFolder();
  if (!folder) {
    RefuseAsUsage(what +
                  ", and no installed stations folder holds a catalogue (set "
                  "TIDE_STATIONS to the folder of " +
                  std::string(CatalogueFileName) + ")");
  }
  const std::filesystem::path path = InstalledCataloguePath(*folder);
  // With an error_code a failed status check returns false instead of throwing, so it ends in the
  // same refusal as a missing file.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    RefuseAsUsage(what + ", and there is no catalogue " + path.string());
  }
  return path;
}

}  // namespace

Catalogue ReadInstalledCatalogue(const std::string& what, CatalogueContent content) {
  const std::filesystem::path path = InstalledCatalogueOrRefusal(what);
  try {
    return ReadCatalogue(path.string(), content);
  } catch (const CatalogueError& failure) {
    RefuseAsWork(failure.what());
  }
}

StationOutcome<Catalogue> OpenInstalledCatalogue(const std::string& what,
                                                 CatalogueContent content) {
  try {
    return ReadInstalledCatalogue(what, content);
  } catch (const StationRefusal& refusal) {
    // Only a StationRefusal becomes a value; another exception, such as std::bad_alloc, still
    // reaches the caller.
    return refusal.problem;
  }
}

Catalogue ReadInstalledSearch(const std::string& what, const StationQuery& query) {
  const std::filesystem::path path = InstalledCatalogueOrRefusal(what);
  try {
    return ReadCatalogueForSearch(path.string(), query);
  } catch (const CatalogueError& failure) {
    RefuseAsWork(failure.what());
  }
}

// What comes back is fitted to this query's words, so a choice for other words needs a read of its
// own.
Catalogue ReadInstalledChoice(const std::string& what, const StationQuery& query) {
  const std::filesystem::path path = InstalledCatalogueOrRefusal(what);
  try {
    return ReadCatalogueForChoice(path.string(), query);
  } catch (const CatalogueError& failure) {
    RefuseAsWork(failure.what());
  }
}

StationOutcome<Catalogue> OpenInstalledSearch(const std::string& what, const StationQuery& query) {
  try {
    return ReadInstalledSearch(what, query);
  } catch (const StationRefusal& refusal) {
    return refusal.problem;
  }
}

std::optional<CatalogueStation> LookUpInstalledStation(std::string_view id) {
  const std::optional<std::filesystem::path> folder = InstalledStationsFolder();
  if (!folder) return std::nullopt;
  const std::filesystem::path path = InstalledCataloguePath(*folder);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  try {
    StationLookUp found = LookUpStation(path.string(), id);
    // The outcome is dropped here: a caller that gets nothing cannot tell an unknown id from files
    // that must be read whole.
    return std::move(found.station);
  } catch (const CatalogueError& failure) {
    RefuseAsWork(failure.what());
  }
}

}  // namespace tide
