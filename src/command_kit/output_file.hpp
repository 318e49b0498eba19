#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tide {

// Writes the whole file at once: into a new file beside it, then renamed over
// it, so that a failed write leaves any earlier file as it was and never a
// part of a picture. Only a regular file (or a symbolic link) is replaced,
// never a device, pipe or folder of that name. A failure is a WorkFailure
// naming the file and the reason.
void WriteWholeFile(const std::string& path, std::string_view bytes);

// The steps of such a write, for a program that names its failures in its
// own words: the bytes into a new file made from `pattern` (mkstemp's, ending
// in XXXXXX) with the usual permissions, synced to the disk when `sync`, then
// renamed over `path`; on a failure the new file is removed. Returns nothing,
// or the system's error number of the step that failed (0 where a write was
// cut short without one).
std::optional<int> ReplaceFileWhole(const std::string& path, std::string pattern,
                                    std::string_view bytes, bool sync);

}  // namespace tide
