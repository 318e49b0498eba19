#pragma once

#include <string_view>

// The build passes the project's version (CMakeLists.txt) to every layer.
#ifndef TIDE_VERSION
#error "TIDE_VERSION is defined by the build from the project version in CMakeLists.txt"
#endif

namespace tide {

// The release version that every program's --version and the package show.
// (The dialog's title screen keeps its own fixed text.)
inline constexpr std::string_view ProgramVersion = TIDE_VERSION;

}  // namespace tide
