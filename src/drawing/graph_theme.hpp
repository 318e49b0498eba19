#pragma once

#include "graph/graph_picture.hpp"

namespace tide {

struct Colour {
  double red = 0;
  double green = 0;
  double blue = 0;
};

// The colours of one theme. Every kind of mark has a colour of its own, so a
// mark can be told from the curve and from the other kinds in any output.
struct ThemeColours {
  Colour page, plot, night, grid, midnight, zero, frame, text, mutedText;
  Colour curve, water;
  double waterOpacity = 0;
  Colour high, low, slack;
};

const ThemeColours& ColoursOf(GraphTheme theme);

// The mark's colour: one for the maxima (highs, floods), one for the minima
// (lows, ebbs), one for slack water.
Colour MarkColour(const ThemeColours& colours, TideEventKind kind);

}  // namespace tide
