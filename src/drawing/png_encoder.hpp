#pragma once

#include <cairo.h>

#include <string>

namespace tide {

// A cairo RGB24 image as a PNG file of 8-bit RGB, marked with its pixels per
// inch (the pHYs chunk). Every row is filtered by the row above (Up, which
// suits the picture's rows that repeat the one above: the plot's background,
// night bands, grid) and the image compressed in stripes at once at zlib's
// fastest level (StripedDeflate; see bench/README.md).
// The image's pixels are used up: the data to compress are made in its own
// memory. Throws std::runtime_error when the surface is not an RGB24 image or
// memory runs out.
std::string EncodePng(cairo_surface_t* image, double pixelsPerInch);

}  // namespace tide
