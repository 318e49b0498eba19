#pragma once

#include <string>
#include <vector>

#include "drawing/graph_text.hpp"
#include "drawing/label_placement.hpp"
#include "drawing/value_scale.hpp"
#include "graph/graph_picture.hpp"

namespace tide {

// The text sizes of a picture, in pixels.
struct GraphStyles {
  TextStyle title{17, true};
  TextStyle caption{12.5, false};
  TextStyle axis{11.5, false};
  TextStyle labelTime{11, true};
  TextStyle label{11, false};
};
inline constexpr GraphStyles Styles{};

inline constexpr double MarkRadius = 4.5;
inline constexpr double Padding = 14;
inline constexpr double LabelPadding = 3;           // around a label's text
inline constexpr double LabelGap = MarkRadius + 3;  // from a mark's centre to its label
inline constexpr double LabelAreaInset = 2;         // labels keep off the frame

// Where the parts of a picture go and how time and value map to pixels.
struct GraphLayout {
  Box plot;                // the framed area of the curve
  double valueTop = 0;     // pixel rows of the scale's maximum and minimum: the
  double valueBottom = 0;  // frame leaves room beyond them for the labels
  ValueScale scale;
  double from = 0;  // picture times at the plot's left and right edges
  double to = 24;

  double X(double t) const { return plot.left + (t - from) / (to - from) * plot.width; }
  double Y(double value) const {
    return valueBottom -
           (value - scale.minimum) / (scale.maximum - scale.minimum) * (valueBottom - valueTop);
  }
  double PixelsPerHour() const { return plot.width / (to - from); }
};

// A line of the caption as drawn: each caption line broken at blanks into as
// many as the picture's width needs (a single word too long stays whole).
struct CaptionLine {
  std::string text;
  TextStyle style;
  bool title = false;  // a line of the station's name
};
std::vector<CaptionLine> CaptionLines(const GraphPicture& picture, const GraphText& text);

// The text of a tick on the value axis; the top one carries the unit.
std::string ValueTickText(const GraphLayout& layout, double value, const std::string& units);

// Lays out a picture of at least a few hundred by a hundred pixels; smaller
// ones still get a (cramped) layout, never a negative size.
GraphLayout LayOutGraph(const GraphPicture& picture, const GraphText& text);

// The fewest pixel rows in which the picture lays out without overlaps: the
// caption as CaptionLines wraps it for the picture's width, a plot with room
// for the labels at both ends and two steps of the value axis, and the time
// axis's two lines below it.
int LeastGraphHeight(const GraphPicture& picture, const GraphText& text);

}  // namespace tide
