/*
 * Settles on one folder by trying candidates in turn and returning at the first that fits. The
 * overload without parameters only gathers the environment setting and the running program's path;
 * the other one decides, from those two arguments, the disk and two paths fixed at compile time.
 */
#include "catalogue/installed_stations.hpp"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "catalogue/catalogue.hpp"

#ifndef TIDE_SOURCE_STATIONS_DIR
#define TIDE_SOURCE_STATIONS_DIR ""
#endif
#ifndef TIDE_BUILD_TREE_DIR
#define TIDE_BUILD_TREE_DIR ""
#endif

namespace tide {

namespace {

// With an error code passed in, a path that is missing or cannot be examined counts as no folder
// instead of throwing.
bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// Whether the path lies inside the folder (both made absolute and normal).
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path inner = std::filesystem::weakly_canonical(path, error);
  const std::filesystem::path outer = std::filesystem::weakly_canonical(folder, error);
  if (error || outer.empty()) return false;
  // Compares whole path components, not characters: /a/build contains /a/build/bin/x but not
  // /a/build2/x. The outer path is used up just when the inner one begins with it.
  const auto [stop, rest] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return stop == outer.end();
}

}  // namespace

std::optional<std::filesystem::path> InstalledStationsFolder(
    const char* setting, const std::filesystem::path& executable) {
  if (setting != nullptr && *setting != '\0') return std::filesystem::path(setting);
  if (!executable.empty()) {
    // Two steps up, from /usr/bin/tidepred to /usr, so /usr/share/tidepred/stations is tried.
    const std::filesystem::path prefix = executable.parent_path().parent_path();
    const std::filesystem::path installed = prefix / "share" / "tidepred" / "stations";
    if (IsFolder(installed)) return installed;
    const std::filesystem::path buildTree(TIDE_BUILD_TREE_DIR);
    const std::filesystem::path sourceStations(TIDE_SOURCE_STATIONS_DIR);
    if (!buildTree.empty() && IsInside(executable, buildTree) && IsFolder(sourceStations)) {
      return sourceStations;
    }
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> InstalledStationsFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // When the link cannot be read, the empty path skips both choices that depend on the executable.
  return InstalledStationsFolder(std::getenv("TIDE_STATIONS"),
                                 error ? std::filesystem::path() : executable);
}

std::filesystem::path InstalledCataloguePath(const std::filesystem::path& folder) {
  return folder / CatalogueFileName;
}

}  // namespace tide
