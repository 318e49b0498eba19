#include "station_tool/atomic_write.hpp"

#include <cstring>
#include <filesystem>

#include "command_kit/output_file.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

void WriteFileAtomically(const std::string& fileName, const std::string& bytes) {
  const std::filesystem::path target(fileName);
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const std::string hidden = "." + target.filename().string() + ".XXXXXX";
  if (const auto error = ReplaceFileWhole(fileName, (folder / hidden).string(), bytes, true)) {
    throw ToolError{fileName + ": cannot be written (" + std::strerror(*error) + ")"};
  }
}

}  // namespace tide
