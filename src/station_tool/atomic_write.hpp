#pragma once

#include <string>

namespace tide {

// Writes the bytes to a new file beside fileName and renames it over
// fileName, so that the file is either left as it was or wholly replaced.
// The file keeps its permissions, and a symbolic link of that name keeps
// pointing at it: the link's target is what is replaced. Throws ToolError.
void WriteFileAtomically(const std::string& fileName, const std::string& bytes);

}  // namespace tide
