#include "station/file_bytes.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tide {

std::optional<std::string> ReadFileBytes(const std::string& fileName) {
  if (fileName.empty()) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error) || error) return std::nullopt;
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return std::nullopt;
  return bytes;
}

}  // namespace tide
