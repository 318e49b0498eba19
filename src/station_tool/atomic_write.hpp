#pragma once

#include <string>

#include "station_tool/replaced_file_check.hpp"

namespace tide {

// Writes the bytes to a new file beside fileName and renames it over
// fileName, so that the file is either left as it was or wholly replaced.
// The file keeps its permissions, and a symbolic link of that name keeps
// pointing at it: the link's target is what is replaced, when CheckReplaceable
// lets it (the file there is of the kind given, the link its owner's).
// Throws ToolError.
void WriteFileAtomically(const std::string& fileName, const std::string& bytes, ReplacedKind kind);

}  // namespace tide
