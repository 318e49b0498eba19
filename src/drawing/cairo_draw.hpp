/*
 * Small inline helpers that paint on a cairo context: SetColour changes the context's current
 * source and leaves it set, and FillBox and StrokeLine call it first, so they never depend on the
 * colour of an earlier call.
 */
#pragma once

#include <cairo.h>

#include <cmath>

#include "drawing/graph_theme.hpp"
#include "drawing/label_placement.hpp"

namespace tide {

inline void SetColour(cairo_t* cairo, Colour c, double opacity = 1) {
  cairo_set_source_rgba(cairo, c.red, c.green, c.blue, opacity);
}

// The middle of a pixel: a one-pixel line there covers whole pixels.
inline double Crisp(double coordinate) {
  // 12.0 and 12.9 both give 12.5.
  return std::floor(coordinate) + 0.5;
}

inline void FillBox(cairo_t* cairo, const Box& box, Colour c, double opacity = 1) {
  SetColour(cairo, c, opacity);
  cairo_rectangle(cairo, box.left, box.top, box.width, box.height);
  cairo_fill(cairo);
}

inline void StrokeLine(cairo_t* cairo, double x0, double y0, double x1, double y1, Colour c,
                       double width) {
  SetColour(cairo, c);
  cairo_set_line_width(cairo, width);
  cairo_move_to(cairo, x0, y0);
  cairo_line_to(cairo, x1, y1);
  cairo_stroke(cairo);
}

}  // namespace tide
