#pragma once

#include <optional>
#include <string>

namespace tide {

// The whole content of a readable regular file; nothing for a name that is
// missing, empty, a folder, a device or not readable. A read that fails on
// the way (a failing disk) throws std::runtime_error naming the file and the
// system's reason.
std::optional<std::string> ReadFileBytes(const std::string& fileName);

}  // namespace tide
