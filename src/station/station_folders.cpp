#include "station/station_folders.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace tide {

namespace {

bool SameInAnyCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// The one regular file of the folder whose name is `name` without regard to
// case; nothing when none or several are. The folder's entries are read as
// the system gives them, their names compared in place: every station
// argument of a command is first asked whether it is a file, in two folders.
std::optional<std::filesystem::path> OnlyFileInAnyCase(const std::filesystem::path& folder,
                                                       const std::string& name) {
  const std::string path = folder.empty() ? "." : folder.string();
  DIR* entries = ::opendir(path.c_str());
  if (entries == nullptr) return std::nullopt;
  std::optional<std::filesystem::path> found;
  bool several = false;
  while (const dirent* entry = ::readdir(entries)) {
    const std::string_view entryName = entry->d_name;
    if (entryName == "." || entryName == ".." || !SameInAnyCase(entryName, name)) continue;
    struct stat info {};
    if (::stat((path + "/" + entry->d_name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
      continue;
    }
    if (found) {
      several = true;
      break;
    }
    found = folder / entry->d_name;
  }
  ::closedir(entries);
  if (several) return std::nullopt;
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
