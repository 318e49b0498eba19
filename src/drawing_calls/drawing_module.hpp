#pragma once

#include <filesystem>

#include "drawing_calls/drawing_calls.hpp"

namespace tide {

// The module's file name, in the programs' module folder (ProgramModulePlaces).
inline constexpr const char* DrawingModuleName = "tidepred-drawing.so";

// The drawing module's calls, the module loaded the first time they are
// asked for and kept for the process (threads may ask at once). The commands
// that draw nothing never load it, nor cairo, fontconfig and FreeType with
// it. Throws std::runtime_error with a short message when the module is
// missing, cannot be loaded or comes from another build.
const DrawingCalls& LoadDrawingCalls();

// The same for the module at `path`, loaded anew (for the tests).
const DrawingCalls& LoadDrawingCallsFrom(const std::filesystem::path& path);

}  // namespace tide
