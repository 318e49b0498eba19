#pragma once

#include <cairo.h>

#include <string>

namespace tide {

// A cairo RGB24 image as a PNG file of 8-bit RGB, marked with its pixels per
// inch (the pHYs chunk). Written by libpng itself rather than cairo's writer,
// tries every filter on every row and compresses harder: here at zlib's
// fastest level with one filter (Up, which suits the picture's rows that
// repeat the one above: the plot's background, night bands, grid), which
// is much faster for a file about a seventh larger (see bench/graph_png.sh). Throws
// std::runtime_error when libpng fails or the surface is not an RGB24 image.
std::string EncodePng(cairo_surface_t* image, double pixelsPerInch);

}  // namespace tide
