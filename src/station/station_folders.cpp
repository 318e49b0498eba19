/*
 * Resolves a typed file name to the name to open, trying the current folder and then the installed
 * one with the same two steps: the exact name, then a single match that ignores case. When nothing
 * fits, the typed name comes back unchanged, so the caller's own open reports the failure under
 * the name the user knows.
 */
#include "station/station_folders.hpp"

#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

namespace tide {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
// char can hold.
std::string Folded(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The one regular file of the folder whose name is `name` without regard to
// case; nothing when none or several are.
std::optional<std::filesystem::path> OnlyFileInAnyCase(const std::filesystem::path& folder,
                                                       const std::string& name) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
  if (error) return std::nullopt;
  const std::string wanted = Folded(name);
  std::optional<std::filesystem::path> found;
  for (const std::filesystem::directory_entry& entry : entries) {
    if (Folded(entry.path().filename().string()) != wanted) continue;
    if (!entry.is_regular_file(error)) continue;
    // A second match makes the name ambiguous: with BOSTON.TXT and Boston.txt both present,
    // "boston.txt" finds neither.
    if (found) return std::nullopt;
    found = folder / entry.path().filename();
  }
  return found;
}

// The file itself, or the one that matches it without regard to case.
std::optional<std::string> FileHere(const std::filesystem::path& name) {
  std::error_code error;
  // This test accepts a folder too, so a folder of that name here ends the search before the
  // installed stations are tried.
  if (std::filesystem::exists(name, error)) return name.string();
  const std::optional<std::filesystem::path> other =
      OnlyFileInAnyCase(name.parent_path(), name.filename().string());
  if (other) return other->string();
  return std::nullopt;
}

}  // namespace

std::string LocateStationFile(const std::string& fileName, const StationFolders& folders) {
  if (fileName.empty()) return fileName;
  const std::filesystem::path name(fileName);
  if (const std::optional<std::string> here = FileHere(name)) return *here;
  if (name.is_absolute() || folders.installed.empty()) return fileName;
  const std::optional<std::string> installed =
      FileHere(std::filesystem::path(folders.installed) / name);
  std::error_code error;
  if (!installed || !std::filesystem::is_regular_file(*installed, error)) return fileName;
  return *installed;
}

}  // namespace tide
