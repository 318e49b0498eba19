#pragma once

#include <string>
#include <string_view>

namespace tide {

// Writes the whole file at once: into a new file beside it, then renamed over
// it, so that a failed write leaves any earlier file as it was and never a
// part of a picture. Only a regular file (or a symbolic link) is replaced,
// never a device, pipe or folder of that name. A failure is a WorkFailure
// naming the file and the reason.
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace tide
