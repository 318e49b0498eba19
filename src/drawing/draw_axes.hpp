#pragma once

#include "drawing/graph_layout.hpp"
#include "drawing/graph_text.hpp"
#include "drawing/label_placement.hpp"
#include "graph/graph_picture.hpp"

namespace tide {

// The caption over the plot: the station's name, then its other lines.
void DrawCaption(GraphText& text, const GraphPicture& picture);

// The value ticks on the left, the hours and the dates below the plot.
void DrawAxes(cairo_t* cairo, GraphText& text, const GraphPicture& picture,
              const GraphLayout& layout);

// For a current, which way flood and ebb run, in the plot's top and bottom
// left corners; nothing for heights.
std::vector<PlacedText> DirectionTexts(const GraphText& text, const GraphPicture& picture,
                                       const GraphLayout& layout);

// The room a text takes, with a little margin.
Box BoxOf(const GraphText& text, const PlacedText& placed);

}  // namespace tide
