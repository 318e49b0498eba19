#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "drawing/graph_fonts.hpp"
#include "drawing/graph_theme.hpp"

namespace tide {

struct TextStyle {
  double size = 12;  // pixels
  bool bold = false;
};

enum class TextAlign { Left, Centre, Right };

// A text that an SVG file carries as a text element rather than as outlines.
struct PlacedText {
  double x = 0;  // the anchor: left end, centre or right end
  double baseline = 0;
  std::string text;  // UTF-8
  TextStyle style;
  Colour colour;
  TextAlign align = TextAlign::Left;
};

// Measures and writes the picture's texts in its typeface. Drawing either
// paints the glyphs on the cairo context (PNG, PDF) or keeps the text for the
// SVG writer, which puts it into the file as text that can be searched and
// read; the measurements are the same both ways.
class GraphText {
 public:
  GraphText(cairo_t* cairo, const GraphFonts& fonts, bool keepForSvg);

  double Width(std::string_view text, TextStyle style) const;
  double Ascent(TextStyle style) const;
  double LineHeight(TextStyle style) const;
  void Draw(const PlacedText& text);

  const std::vector<PlacedText>& Kept() const { return kept_; }

 private:
  void Select(TextStyle style) const;

  cairo_t* cairo_;
  const GraphFonts& fonts_;
  bool keepForSvg_;
  std::vector<PlacedText> kept_;
};

}  // namespace tide
