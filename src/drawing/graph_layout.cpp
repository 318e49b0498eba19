/*
 * Turns a picture's size, caption, samples and events into pixel positions. LayOutGraph fixes the
 * rows first, from the heights of caption, axis texts and labels, because the value scale depends
 * on the rows left over. The scale's tick texts then set the left margin, and the plot's width
 * takes what remains. LeastGraphHeight adds up the same margins through AbovePlot, BelowPlot and
 * LabelRoom, so a change to one of these reaches both.
 */
#include "drawing/graph_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tide {
namespace {

// Starts inverted, so the first value taken sets both ends, and low above high means that nothing
// was taken. A NaN fails both comparisons and leaves the range as it was.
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
  for (const GraphEvent& e : picture.events) range.Take(e.value);
  // Without samples or events the range is still inverted and infinite; zeros give the scale
  // finite input.
  if (range.low > range.high) range = {0, 0};
  return range;
}

double CaptionHeight(const GraphPicture& picture, const GraphText& text) {
  double height = 0;
  for (const CaptionLine& line : CaptionLines(picture, text)) height += text.LineHeight(line.style);
  return height;
}

// The words of a line in as few lines as fit `room` pixels.
std::vector<std::string> Wrap(const std::string& line, double room, TextStyle style,
                              const GraphText& text) {
  std::vector<std::string> lines;
  std::string current;
  std::size_t at = 0;
  while (at < line.size()) {
    // After the last blank find returns npos, which min turns into the line's end.
    const std::size_t end = std::min(line.find(' ', at), line.size());
    const std::string word = line.substr(at, end - at);
    const std::string longer = current.empty() ? word : current + " " + word;
    // The test of current lets a word wider than the room have a line to itself without pushing an
    // empty line before it.
    if (!current.empty() && text.Width(longer, style) > room) {
      lines.push_back(current);
      current = word;
    } else {
      current = longer;
    }
    at = end + 1;
  }
  // An empty line yields one empty entry, so it keeps its height in the caption.
  if (!current.empty() || lines.empty()) lines.push_back(current);
  return lines;
}

// Room between the value range and the frame for a two-line label beside a
// mark at the range's end, with a pixel to spare.
double LabelRoom(const GraphText& text) {
  // Apart from the two text lines this is 7.5 + 6 + 2 + 1 = 16.5 pixels.
  return LabelGap + text.LineHeight(Styles.labelTime) + text.LineHeight(Styles.label) +
         2 * LabelPadding + LabelAreaInset + 1;
}

}  // namespace

std::vector<CaptionLine> CaptionLines(const GraphPicture& picture, const GraphText& text) {
  const double room = std::max(picture.width - 2 * Padding, 1.0);
  std::vector<CaptionLine> lines;
  for (std::size_t i = 0; i < picture.caption.size(); ++i) {
    const TextStyle style = i == 0 ? Styles.title : Styles.caption;
    for (std::string& part : Wrap(picture.caption[i], room, style, text)) {
      lines.push_back({std::move(part), style, i == 0});
    }
  }
  return lines;
}

std::string ValueTickText(const GraphLayout& layout, double value, const std::string& units) {
  char number[64];
  // The larger magnitude of the two ends picks one format for the whole axis. In the fixed format
  // a negative zero is printed as a plain 0.
  const double largest = std::max(std::abs(layout.scale.minimum), std::abs(layout.scale.maximum));
  // Whole digits up to millions; beyond that (a station of absurd amplitudes)
  // a mantissa and exponent keep the axis narrow.
  if (largest < 1e7)
    std::snprintf(number, sizeof number, "%.*f", layout.scale.decimals, value == 0 ? 0.0 : value);
  else
    std::snprintf(number, sizeof number, "%.3g", value);
  std::string tick = number;
  if (value == layout.scale.maximum && !units.empty()) tick += " " + units;
  return tick;
}

// The least distance of two value ticks.
constexpr double ValueStepPixels = 28;

double BelowPlot(const GraphText& text) {
  return Padding + 2 * text.LineHeight(Styles.axis) + 6;
}

double AbovePlot(const GraphPicture& picture, const GraphText& text) {
  return Padding + CaptionHeight(picture, text) + Padding * 0.75;
}

int LeastGraphHeight(const GraphPicture& picture, const GraphText& text) {
  const double plot = 2 * LabelRoom(text) + 2 * ValueStepPixels;
  return static_cast<int>(std::ceil(AbovePlot(picture, text) + plot + BelowPlot(text)));
}

GraphLayout LayOutGraph(const GraphPicture& picture, const GraphText& text) {
  GraphLayout layout;
  layout.from = picture.from;
  // X and PixelsPerHour divide by to - from, so an empty or reversed span becomes one hour.
  layout.to = picture.to > picture.from ? picture.to : picture.from + 1;
  const double width = std::max(picture.width, 1);
  const double height = std::max(picture.height, 1);
  const double top = AbovePlot(picture, text);
  const double bottom = height - BelowPlot(text);
  const double room = LabelRoom(text);
  // Whole pixels for the frame, so that its lines and the time scale agree
  // to the pixel in a PNG.
  layout.plot.top = std::round(std::min(top, height / 2));
  // The lower limit leaves about ten rows between valueTop and valueBottom however low the picture
  // is.
  layout.plot.height = std::round(std::max(bottom - layout.plot.top, 2 * room + 10));
  layout.valueTop = layout.plot.top + room;
  layout.valueBottom = layout.plot.Bottom() - room;
  const ValueRange range = RangeOf(picture);
  layout.scale = ChooseValueScale(range.low, range.high, layout.valueBottom - layout.valueTop,
                                  ValueStepPixels);
  double widest = 0;
  for (const double tick : layout.scale.Ticks())
    widest = std::max(widest, text.Width(ValueTickText(layout, tick, picture.units), Styles.axis));
  // The margin stops at half the width, so long tick texts cannot push the plot out of a narrow
  // picture.
  layout.plot.left = std::round(std::min(Padding + widest + 8, width / 2));
  layout.plot.width = std::round(std::max(width - Padding - layout.plot.left, 10.0));
  return layout;
}

}  // namespace tide
