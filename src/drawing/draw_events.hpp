#pragma once

#include <cairo.h>

#include "drawing/graph_layout.hpp"
#include "drawing/graph_text.hpp"
#include "graph/graph_picture.hpp"

namespace tide {

// A ring on the curve at each event, and its label where one fits: highs and
// floods above, lows and ebbs below, slack above; a thin line leads to a
// label that had to move away from its mark. Labels keep clear of `taken`.
void DrawEvents(cairo_t* cairo, GraphText& text, const GraphPicture& picture,
                const GraphLayout& layout, const std::vector<Box>& taken);

}  // namespace tide
