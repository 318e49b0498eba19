/*
 * Paints the inside of the plot and its frame. DrawPlotGround must run before DrawCurve, because
 * its background is opaque and would cover the curve. Both take their positions from the same
 * GraphLayout, so the curve, the grid and the nights line up.
 */
#include "drawing/draw_plot.hpp"

#include <algorithm>

#include "drawing/cairo_draw.hpp"

namespace tide {
namespace {

// The clip stays on the context until it is restored, so the caller saves the context first.
void ClipToPlot(cairo_t* cairo, const GraphLayout& layout) {
  cairo_rectangle(cairo, layout.plot.left, layout.plot.top, layout.plot.width, layout.plot.height);
  cairo_clip(cairo);
}

void DrawNights(cairo_t* cairo, const GraphPicture& picture, const GraphLayout& layout,
                const ThemeColours& colours) {
  for (const TimeInterval& night : picture.nights) {
    // A night is cut to the picture's time range; one wholly outside ends up with right not beyond
    // left and is skipped.
    const double left = layout.X(std::max(night.from, layout.from));
    const double right = layout.X(std::min(night.to, layout.to));
    if (right > left)
      FillBox(cairo, {left, layout.plot.top, right - left, layout.plot.height}, colours.night);
  }
}

void DrawGrid(cairo_t* cairo, const GraphPicture& picture, const GraphLayout& layout,
              const ThemeColours& colours) {
  const Box& plot = layout.plot;
  for (const double tick : layout.scale.Ticks()) {
    const double y = Crisp(layout.Y(tick));
    StrokeLine(cairo, plot.left, y, plot.Right(), y, colours.grid, 1);
  }
  const int step = ChooseHourStep(layout.PixelsPerHour(), 14);
  for (const ClockMark& mark : picture.hours) {
    // Hour 0 is left to the loop over the days, which draws midnights in their own colour.
    if (step == 0 || mark.hour == 0 || mark.hour % step != 0) continue;
    const double x = Crisp(layout.X(mark.t));
    StrokeLine(cairo, x, plot.top, x, plot.Bottom(), colours.grid, 1);
  }
  for (const GraphDay& day : picture.days) {
    const double x = Crisp(layout.X(day.start));
    StrokeLine(cairo, x, plot.top, x, plot.Bottom(), colours.midnight, 1);
  }
  // Not rounded to a pixel's middle: this is the same height that DrawCurve uses as the base of a
  // current's water.
  const double zero = layout.Y(0);
  StrokeLine(cairo, plot.left, zero, plot.Right(), zero, colours.zero, 1.5);
}

void TraceCurve(cairo_t* cairo, const GraphPicture& picture, const GraphLayout& layout) {
  // With an empty path the first cairo_line_to only sets the starting point, so callers begin with
  // cairo_new_path.
  for (const GraphSample& s : picture.curve) cairo_line_to(cairo, layout.X(s.t), layout.Y(s.value));
}

}  // namespace

void DrawPlotGround(cairo_t* cairo, const GraphPicture& picture, const GraphLayout& layout) {
  const ThemeColours& colours = ColoursOf(picture.theme);
  FillBox(cairo, layout.plot, colours.plot);
  DrawNights(cairo, picture, layout, colours);
  DrawGrid(cairo, picture, layout, colours);
}

void DrawCurve(cairo_t* cairo, const GraphPicture& picture, const GraphLayout& layout) {
  const ThemeColours& colours = ColoursOf(picture.theme);
  if (!picture.curve.empty()) {
    cairo_save(cairo);
    ClipToPlot(cairo, layout);
    const double base = picture.current ? layout.Y(0) : layout.plot.Bottom();
    cairo_new_path(cairo);
    TraceCurve(cairo, picture, layout);
    // From the last sample straight to the base, back along it to the first sample's time, then
    // closed up to the curve.
    cairo_line_to(cairo, layout.X(picture.curve.back().t), base);
    cairo_line_to(cairo, layout.X(picture.curve.front().t), base);
    cairo_close_path(cairo);
    SetColour(cairo, colours.water, colours.waterOpacity);
    // The curve's line is drawn over the water's edge and covers it:
    // antialiasing that edge took a third of the curve's drawing, and shows
    // only along a current's zero line, by a few levels in one pixel row.
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    cairo_fill(cairo);
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_DEFAULT);
    // cairo_fill has used up the path. The curve is traced again without the base, which would
    // otherwise be stroked as well.
    cairo_new_path(cairo);
    TraceCurve(cairo, picture, layout);
    SetColour(cairo, colours.curve);
    cairo_set_line_width(cairo, 2);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
    // Ends the clip before the frame is drawn, which would otherwise lose the part of its line
    // outside the plot.
    cairo_restore(cairo);
  }
  const Box& plot = layout.plot;
  SetColour(cairo, colours.frame);
  cairo_set_line_width(cairo, 1);
  // Corners at pixel middles and whole side lengths keep all four sides sharp: left 50.3 and width
  // 400.7 give 50.5 to 450.5.
  cairo_rectangle(cairo, Crisp(plot.left), Crisp(plot.top), std::floor(plot.width),
                  std::floor(plot.height));
  cairo_stroke(cairo);
}

}  // namespace tide
