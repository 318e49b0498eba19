#pragma once

#include "graph/graph_layout.hpp"
#include "graph/graph_picture.hpp"
#include "graph/graph_text.hpp"

namespace tide {

// The caption over the plot: the station's name, then its other lines.
void DrawCaption(GraphText& text, const GraphPicture& picture);

// The value ticks on the left, the hours and the dates below the plot and,
// for a current, which way flood and ebb run.
void DrawAxes(cairo_t* cairo, GraphText& text, const GraphPicture& picture,
              const GraphLayout& layout);

}  // namespace tide
