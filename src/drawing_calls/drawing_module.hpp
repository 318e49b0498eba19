#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "drawing_calls/drawing_calls.hpp"

namespace tide {

// The module's file name, and its folder below the installation's prefix.
inline constexpr const char* DrawingModuleName = "tidepred-drawing.so";
inline constexpr const char* DrawingModuleFolder = "lib/tidepred/modules";

// Where the module of the program at `executable` is, in the order looked
// for: beside an installed program, PREFIX/lib/tidepred/modules/ for
// PREFIX/bin/; in a build folder, lib/tidepred/modules/ beside the program.
// Only the program's own place counts: no setting, search path or current
// folder.
std::vector<std::filesystem::path> DrawingModulePlaces(const std::filesystem::path& executable);

// The drawing module's calls, the module loaded the first time they are
// asked for and kept for the process (threads may ask at once). The commands
// that draw nothing never load it, nor cairo, fontconfig and FreeType with
// it. Throws std::runtime_error with a short message when the module is
// missing, cannot be loaded or comes from another build.
const DrawingCalls& LoadDrawingCalls();

// The same for the module at `path`, loaded anew (for the tests).
const DrawingCalls& LoadDrawingCallsFrom(const std::filesystem::path& path);

}  // namespace tide
