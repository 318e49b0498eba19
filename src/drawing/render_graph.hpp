#pragma once

#include <string>

#include "drawing/graph_fonts.hpp"
#include "graph/graph_format.hpp"
#include "graph/graph_picture.hpp"

namespace tide {

inline constexpr double GraphPixelsPerInch = 96;

// Draws the picture and gives the whole file's bytes: an SVG in pixels, a
// PNG of width x height pixels marked as 96 pixels per inch, or a one-page
// PDF of the same size at 96 pixels per inch. Throws std::runtime_error with
// a short message when the font is missing or cairo fails.
std::string RenderGraph(const GraphPicture& picture, GraphFormat format);
// The same in fonts already found, so that a caller that measures the
// picture first (LeastRenderedHeight) asks fontconfig once.
std::string RenderGraph(const GraphPicture& picture, GraphFormat format, const GraphFonts& fonts);

// The fewest pixel rows in which the picture lays out without overlaps at its
// width (see LeastGraphHeight), measured in the picture's typeface. Lower
// pictures still draw, cramped. Throws std::runtime_error as RenderGraph.
int LeastRenderedHeight(const GraphPicture& picture);
int LeastRenderedHeight(const GraphPicture& picture, const GraphFonts& fonts);

}  // namespace tide
