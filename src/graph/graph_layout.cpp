#include "graph/graph_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tide {
namespace {

// Starts inverted, so the first value taken sets both ends, and low > high means that there was
// none.
struct ValueRange {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void Take(double v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
};

ValueRange RangeOf(const GraphPicture& picture) {
  ValueRange range;
  for (const GraphSample& s : picture.curve) range.Take(s.value);
  // Events count too, since a turning point can lie between two samples and reach beyond both.
  for (const GraphEvent& e : picture.events) range.Take(e.value);
  if (range.low > range.high) range = {0, 0};
  return range;
}

double CaptionHeight(const GraphPicture& picture, const GraphText& text) {
  if (picture.caption.empty()) return 0;
  return text.LineHeight(Styles.title) +
         static_cast<double>(picture.caption.size() - 1) * text.LineHeight(Styles.caption);
}

// Room between the value range and the frame for a two-line label beside a
// mark at the range's end, with a pixel to spare.
double LabelRoom(const GraphText& text) {
  return LabelGap + text.LineHeight(Styles.labelTime) + text.LineHeight(Styles.label) +
         2 * LabelPadding + LabelAreaInset + 1;
}

}  // namespace

std::string ValueTickText(const GraphLayout& layout, double value, const std::string& units) {
  char number[64];
  // The larger end decides the notation for the whole axis, so its ticks don't mix the two. A zero
  // is passed on as plain 0.0, because a negative zero would print with a minus sign.
  const double largest = std::max(std::abs(layout.scale.minimum), std::abs(layout.scale.maximum));
  // Whole digits up to millions; beyond that (a station of absurd amplitudes)
  // a mantissa and exponent keep the axis narrow.
  if (largest < 1e7)
    std::snprintf(number, sizeof number, "%.*f", layout.scale.decimals, value == 0 ? 0.0 : value);
  else
    std::snprintf(number, sizeof number, "%.3g", value);
  std::string tick = number;
  // Only the top tick carries the units.
  if (value == layout.scale.maximum && !units.empty()) tick += " " + units;
  return tick;
}

GraphLayout LayOutGraph(const GraphPicture& picture, const GraphText& text) {
  GraphLayout layout;
  layout.from = picture.from;
  layout.to = picture.to > picture.from ? picture.to : picture.from + 1;
  const double width = std::max(picture.width, 1);
  const double height = std::max(picture.height, 1);
  const double top = Padding + CaptionHeight(picture, text) + Padding * 0.75;
  const double bottom = height - Padding - 2 * text.LineHeight(Styles.axis) - 6;
  const double room = LabelRoom(text);
  // Whole pixels for the frame, so that its lines and the time scale agree
  // to the pixel in a PNG.
  layout.plot.top = std::round(std::min(top, height / 2));
  layout.plot.height = std::round(std::max(bottom - layout.plot.top, 2 * room + 10));
  layout.valueTop = layout.plot.top + room;
  layout.valueBottom = layout.plot.Bottom() - room;
  const ValueRange range = RangeOf(picture);
  layout.scale = ChooseValueScale(range.low, range.high, layout.valueBottom - layout.valueTop, 28);
  double widest = 0;
  for (const double tick : layout.scale.Ticks())
    widest = std::max(widest, text.Width(ValueTickText(layout, tick, picture.units), Styles.axis));
  layout.plot.left = std::round(std::min(Padding + widest + 8, width / 2));
  layout.plot.width = std::round(std::max(width - Padding - layout.plot.left, 10.0));
  return layout;
}

}  // namespace tide
