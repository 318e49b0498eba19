#pragma once

#include <optional>
#include <string>

namespace tide {

// The whole content of a readable regular file; nothing for a name that is
// missing, empty, a folder, a device or not readable.
std::optional<std::string> ReadFileBytes(const std::string& fileName);

}  // namespace tide
