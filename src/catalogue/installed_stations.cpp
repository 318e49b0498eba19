/*
 * Chooses the stations folder from up to three places, the first that applies winning. The
 * overload with parameters makes the choice; the one without only gathers the environment setting
 * and the path behind /proc/self/exe for it.
 */
#include "catalogue/installed_stations.hpp"

#include <cstdlib>
#include <system_error>

#include "catalogue/catalogue.hpp"

namespace tide {

namespace {

// With an error code, a path that is missing or cannot be examined counts as no folder instead of
// throwing.
bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// The link that a build folder has to the source tree's stations (see
// cmake/TideLibraries.cmake): in the program's folder, or the one above it
// for a program in a folder of its own there.
constexpr const char* SourceStationsLink = "source-stations";

std::optional<std::filesystem::path> BuildTreeStations(const std::filesystem::path& executable) {
  // For /b/tools/prog this tries /b/tools and then /b; a bare file name has an empty parent and
  // ends the search at once.
  for (std::filesystem::path folder = executable.parent_path(); const int step : {0, 1}) {
    if (step > 0) folder = folder.parent_path();
    if (folder.empty()) break;
    const std::filesystem::path link = folder / SourceStationsLink;
    std::error_code error;
    // An ordinary folder of this name is not accepted, nor is a link whose target is gone.
    if (std::filesystem::is_symlink(link, error) && IsFolder(link)) return link;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> InstalledStationsFolder(
    const char* setting, const std::filesystem::path& executable) {
  if (setting != nullptr && *setting != '\0') return std::filesystem::path(setting);
  if (!executable.empty()) {
    // /usr/bin/prog gives the prefix /usr; the name of the folder that holds the program is not
    // checked.
    const std::filesystem::path prefix = executable.parent_path().parent_path();
    const std::filesystem::path installed = prefix / "share" / "tidepred" / "stations";
    if (IsFolder(installed)) return installed;
    if (const std::optional<std::filesystem::path> stations = BuildTreeStations(executable)) {
      return stations;
    }
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> InstalledStationsFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // If the link cannot be read, the empty path skips both lookups by executable, leaving the
  // setting alone to decide.
  return InstalledStationsFolder(std::getenv("TIDE_STATIONS"),
                                 error ? std::filesystem::path() : executable);
}

std::filesystem::path InstalledCataloguePath(const std::filesystem::path& folder) {
  return folder / CatalogueFileName;
}

}  // namespace tide
