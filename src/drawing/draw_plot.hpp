#pragma once

#include <cairo.h>

#include "drawing/graph_layout.hpp"
#include "graph/graph_picture.hpp"

namespace tide {

// The plot's ground: its background, the nights, the grid of value ticks and
// hours, the midnights and the zero line.
void DrawPlotGround(cairo_t* cairo, const GraphPicture& picture, const GraphLayout& layout);

// The curve with the water under it (for currents, between it and zero),
// then the frame over its ends.
void DrawCurve(cairo_t* cairo, const GraphPicture& picture, const GraphLayout& layout);

}  // namespace tide
