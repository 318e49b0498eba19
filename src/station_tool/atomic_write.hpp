#pragma once

#include <string>

namespace tide {

// Writes the bytes to a temporary file beside fileName and renames it over
// fileName, so that the file is either left as it was or wholly replaced.
// Throws ToolError.
void WriteFileAtomically(const std::string& fileName, const std::string& bytes);

}  // namespace tide
