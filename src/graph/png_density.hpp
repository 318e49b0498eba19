#pragma once

#include <string>

namespace tide {

// cairo's PNG files say nothing of their resolution. This adds the pHYs
// chunk after the header so that a viewer or printer knows the picture's
// pixels per inch. Throws std::runtime_error when the bytes are not a PNG.
std::string WithPixelDensity(std::string png, double pixelsPerInch);

}  // namespace tide
