/*
 * Measures texts and either paints them on a cairo context or collects them. Each measurement, and
 * the painting in Draw, first sets face and size through Select, so none depends on the style an
 * earlier call left on the context. Context and fonts are only referred to and must outlive the
 * object.
 */
#include "drawing/graph_text.hpp"

#include <string>

namespace tide {

GraphText::GraphText(cairo_t* cairo, const GraphFonts& fonts, bool keepForSvg)
    : cairo_(cairo), fonts_(fonts), keepForSvg_(keepForSvg) {
  // Unhinted metrics: a text measures the same in every format and size.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cairo_, options);
  // cairo_set_font_options copies the options, so they can go at once.
  cairo_font_options_destroy(options);
}

void GraphText::Select(TextStyle style) const {
  cairo_set_font_face(cairo_, style.bold ? fonts_.Bold() : fonts_.Regular());
  cairo_set_font_size(cairo_, style.size);
}

double GraphText::Width(std::string_view text, TextStyle style) const {
  Select(style);
  // A string_view need not end in a zero byte, which cairo expects.
  const std::string copy(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cairo_, copy.c_str(), &extents);
  // The advance, unlike the ink's width, counts blanks at the ends.
  return extents.x_advance;
}

double GraphText::Ascent(TextStyle style) const {
  Select(style);
  cairo_font_extents_t extents;
  cairo_font_extents(cairo_, &extents);
  return extents.ascent;
}

double GraphText::LineHeight(TextStyle style) const {
  Select(style);
  cairo_font_extents_t extents;
  cairo_font_extents(cairo_, &extents);
  return extents.height;
}

void GraphText::Draw(const PlacedText& text) {
  if (keepForSvg_) {
    kept_.push_back(text);
    return;
  }
  const double width = Width(text.text, text.style);
  double left = text.x;
  if (text.align == TextAlign::Centre) left -= width / 2;
  if (text.align == TextAlign::Right) left -= width;
  Select(text.style);
  cairo_set_source_rgb(cairo_, text.colour.red, text.colour.green, text.colour.blue);
  cairo_move_to(cairo_, left, text.baseline);
  cairo_show_text(cairo_, text.text.c_str());
  // cairo_show_text leaves a current point behind the text, from which a later path could start.
  cairo_new_path(cairo_);
}

}  // namespace tide
