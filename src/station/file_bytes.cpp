#include "station/file_bytes.hpp"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace tide {

std::optional<std::string> ReadFileBytes(const std::string& fileName) {
  if (fileName.empty()) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error) || error) return std::nullopt;
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return std::nullopt;
  // In blocks: the station catalogue is megabytes, and a byte at a time shows.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(std::filesystem::file_size(fileName, error)));
  char block[65536];
  while (file.read(block, sizeof block) || file.gcount() > 0) {
    bytes.append(block, static_cast<std::size_t>(file.gcount()));
  }
  if (file.bad()) return std::nullopt;
  return bytes;
}

}  // namespace tide
