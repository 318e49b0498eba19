#pragma once

#include <string_view>

// The build says whether it has the pictures (cmake option TIDE_GRAPHICS) in
// a header of its own, so that only the units asking are compiled again when
// that changes. A unit that tests TIDE_GRAPHICS_BUILT with #if includes this
// header first: without it the macro is undefined, which #if reads as 0.
#include "tide_graphics_config.hpp"
#ifndef TIDE_GRAPHICS_BUILT
#error "TIDE_GRAPHICS_BUILT is defined by the build: 1 with cairo, 0 without"
#endif

namespace tide {

// Whether this build draws pictures: tidepred graph and tidepred-print --pdf
// need cairo, everything else runs without it.
inline constexpr bool GraphicsBuilt = TIDE_GRAPHICS_BUILT != 0;

// What a program built without pictures says when one is asked for, after
// its own name and the command: the package that brings them at build time.
inline constexpr std::string_view GraphicsNotBuilt =
    "this build has no graphics: install the Debian package libcairo2-dev and build again";

}  // namespace tide
