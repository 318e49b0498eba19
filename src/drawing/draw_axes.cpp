/*
 * Draws what stands around the plot: the caption above, the value ticks to the left, the hours and
 * dates below. Times and values become pixels through the GraphLayout, and GraphText measures each
 * text, so hour numbers and dates appear only where they fit. DirectionTexts and BoxOf draw
 * nothing: they return placed texts and the room a text takes, for the caller to use.
 */
#include "drawing/draw_axes.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "drawing/cairo_draw.hpp"
#include "graph/day_names.hpp"

namespace tide {
namespace {

void DrawValueTicks(cairo_t* cairo, GraphText& text, const GraphPicture& picture,
                    const GraphLayout& layout, const ThemeColours& colours) {
  // Text is placed by its baseline, so it goes down by about a third of the ascent to centre the
  // digits on the tick: with an ascent of 10 the baseline lies 3.5 below it.
  const double middle = text.Ascent(Styles.axis) * 0.35;
  for (const double tick : layout.scale.Ticks()) {
    const double y = Crisp(layout.Y(tick));
    StrokeLine(cairo, layout.plot.left - 5, y, layout.plot.left, y, colours.frame, 1);
    text.Draw({layout.plot.left - 8, y + middle, ValueTickText(layout, tick, picture.units),
               Styles.axis, colours.text, TextAlign::Right});
  }
}

// Hour ticks as dense as they fit; hour numbers where there is room for them.
void DrawHours(cairo_t* cairo, GraphText& text, const GraphPicture& picture,
               const GraphLayout& layout, const ThemeColours& colours) {
  const double perHour = layout.PixelsPerHour();
  const int tickStep = ChooseHourStep(perHour, 5);
  const int labelStep = ChooseHourStep(perHour, text.Width("00", Styles.axis) + 14);
  const double bottom = layout.plot.Bottom();
  const double baseline = bottom + 5 + text.Ascent(Styles.axis);
  for (const ClockMark& mark : picture.hours) {
    // A step of 0 means no ticks; it is tested first because the remainder by 0 is undefined.
    if (tickStep == 0 || mark.hour % tickStep != 0) continue;
    const double x = Crisp(layout.X(mark.t));
    StrokeLine(cairo, x, bottom, x, bottom + (mark.hour == 0 ? 6 : 3), colours.frame, 1);
    // Midnight gets the longer tick but no number. Only hours that passed the tick test come here:
    // with a tick step of 2 and a label step of 6, the numbers are 06, 12 and 18.
    if (labelStep == 0 || mark.hour == 0 || mark.hour % labelStep != 0) continue;
    char hour[8];
    std::snprintf(hour, sizeof hour, "%02d", mark.hour);
    text.Draw({x, baseline, hour, Styles.axis, colours.mutedText, TextAlign::Centre});
  }
}

// The longest form of a date that fits a whole day, so that all days read alike.
std::size_t DateForm(const GraphText& text, const GraphPicture& picture, double dayWidth) {
  // The index only moves forward from day to day, so it ends at a form short enough for all of
  // them. The last form is kept even when it is too wide; DrawDates measures again and may then
  // leave the date out.
  std::size_t form = 0;
  for (const GraphDay& day : picture.days) {
    const std::vector<std::string> forms = DayLabelForms(day.date);
    while (form + 1 < forms.size() && text.Width(forms[form], Styles.axis) + 8 > dayWidth) ++form;
  }
  return form;
}

// Each date under the middle of its visible part; a part too short for the
// common form gets a shorter one, or none.
void DrawDates(GraphText& text, const GraphPicture& picture, const GraphLayout& layout,
               const ThemeColours& colours) {
  const double baseline =
      layout.plot.Bottom() + 5 + text.LineHeight(Styles.axis) + text.Ascent(Styles.axis);
  const std::size_t common = DateForm(text, picture, 24 * layout.PixelsPerHour());
  for (std::size_t i = 0; i < picture.days.size(); ++i) {
    const double start = std::max(picture.days[i].start, layout.from);
    // A day ends where the next one starts, the last one at the picture's end; a start before the
    // picture is moved to its left edge.
    const double end = i + 1 < picture.days.size() ? picture.days[i + 1].start : layout.to;
    const double left = layout.X(start), right = layout.X(std::min(end, layout.to));
    const std::vector<std::string> forms = DayLabelForms(picture.days[i].date);
    for (std::size_t f = common; f < forms.size(); ++f) {
      if (text.Width(forms[f], Styles.axis) + 8 > right - left) continue;
      text.Draw(
          {(left + right) / 2, baseline, forms[f], Styles.axis, colours.text, TextAlign::Centre});
      break;
    }
  }
}

}  // namespace

void DrawCaption(GraphText& text, const GraphPicture& picture) {
  const ThemeColours& colours = ColoursOf(picture.theme);
  const std::vector<CaptionLine> lines = CaptionLines(picture, text);
  double baseline = Padding;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The first line goes down by its ascent only, so that its top lies at Padding; later lines go
    // down by their own full line height.
    baseline += i == 0 ? text.Ascent(lines[i].style) : text.LineHeight(lines[i].style);
    text.Draw({Padding, baseline, lines[i].text, lines[i].style,
               lines[i].title ? colours.text : colours.mutedText, TextAlign::Left});
  }
}

void DrawAxes(cairo_t* cairo, GraphText& text, const GraphPicture& picture,
              const GraphLayout& layout) {
  const ThemeColours& colours = ColoursOf(picture.theme);
  DrawValueTicks(cairo, text, picture, layout, colours);
  DrawHours(cairo, text, picture, layout, colours);
  DrawDates(text, picture, layout, colours);
}

std::vector<PlacedText> DirectionTexts(const GraphText& text, const GraphPicture& picture,
                                       const GraphLayout& layout) {
  if (!picture.current) return {};
  const ThemeColours& colours = ColoursOf(picture.theme);
  const double x = layout.plot.left + 6;
  const double top = layout.plot.top + 5 + text.Ascent(Styles.axis);
  // Line height less ascent is the part below the baseline. With 14 and 11 the baseline is 8 above
  // the plot's bottom, which leaves 5 free below the text.
  const double bottom =
      layout.plot.Bottom() - 5 - (text.LineHeight(Styles.axis) - text.Ascent(Styles.axis));
  return {{x, top, "\u25b2 " + picture.floodText, Styles.axis, colours.high, TextAlign::Left},
          {x, bottom, "\u25bc " + picture.ebbText, Styles.axis, colours.low, TextAlign::Left}};
}

Box BoxOf(const GraphText& text, const PlacedText& placed) {
  const double width = text.Width(placed.text, placed.style);
  // x is the left end, middle or right end of the text, depending on its alignment. A centred text
  // 40 wide at x = 100 starts at 80, and its box with the margin runs from 78 to 122.
  double left = placed.x;
  if (placed.align == TextAlign::Centre) left -= width / 2;
  if (placed.align == TextAlign::Right) left -= width;
  const double ascent = text.Ascent(placed.style);
  return {left - 2, placed.baseline - ascent - 2, width + 4, text.LineHeight(placed.style) + 4};
}

}  // namespace tide
