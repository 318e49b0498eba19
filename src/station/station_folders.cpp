#include "station/station_folders.hpp"

#include <filesystem>
#include <system_error>

namespace tide {

std::string LocateStationFile(const std::string& fileName, const StationFolders& folders) {
  if (fileName.empty() || folders.installed.empty()) return fileName;
  const std::filesystem::path name(fileName);
  std::error_code error;
  if (name.is_absolute() || std::filesystem::exists(name, error)) return fileName;
  const std::filesystem::path installed = std::filesystem::path(folders.installed) / name;
  if (!std::filesystem::is_regular_file(installed, error)) return fileName;
  return installed.string();
}

}  // namespace tide
