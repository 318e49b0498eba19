/*
 * Marks a picture's events on its curve and labels those that find room. DrawEvents turns each
 * event into a label request and an obstacle box, has PlaceLabels settle all positions in one
 * call, then paints in three passes: label grounds with their leaders, rings, and label texts. The
 * requests, the placements and the picture's events share one index, so their order must stay the
 * same.
 */
#include "drawing/draw_events.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "drawing/cairo_draw.hpp"

namespace tide {
namespace {

TextStyle LineStyle(std::size_t line) {
  return line == 0 ? Styles.labelTime : Styles.label;
}

LabelSide SideOf(TideEventKind kind) {
  return IsMaximum(kind) || IsSlack(kind) ? LabelSide::Above : LabelSide::Below;
}

// The highest highs and lowest lows (strongest floods and ebbs) first, slack
// last: on a crowded picture the labels that remain show the spring tides.
double PriorityOf(const GraphEvent& event) {
  // The lowest finite double, so no finite value of another event ranks below a slack.
  if (IsSlack(event.kind)) return -std::numeric_limits<double>::max();
  // The sign is turned for lows and ebbs, so that deeper ranks higher: an ebb of -2.1 gets 2.1, a
  // low of 0.3 gets -0.3.
  return IsMaximum(event.kind) ? event.value : -event.value;
}

LabelRequest RequestFor(const GraphEvent& event, const GraphLayout& layout, const GraphText& text) {
  LabelRequest request{layout.X(event.t), layout.Y(event.value), 0,
                       2 * LabelPadding,  SideOf(event.kind),    PriorityOf(event)};
  // The width is that of the widest line, padded after the loop; the height starts with both
  // paddings and adds up the lines.
  for (std::size_t i = 0; i < event.label.size(); ++i) {
    request.width = std::max(request.width, text.Width(event.label[i], LineStyle(i)));
    request.height += text.LineHeight(LineStyle(i));
  }
  request.width += 2 * LabelPadding;
  return request;
}

Box MarkBox(const LabelRequest& r) {
  // The ring's line is 2 wide, so it reaches 1 beyond MarkRadius; the rest is a half-pixel margin.
  const double reach = MarkRadius + 1.5;
  return {r.x - reach, r.y - reach, 2 * reach, 2 * reach};
}

// From the mark's edge to the nearest point of its label, when that is not
// right beside the mark.
void DrawLeader(cairo_t* cairo, const LabelRequest& r, const Box& box, Colour colour) {
  // Clamping the mark's centre to the box gives the box's nearest point, or the centre itself when
  // it lies inside.
  const double nx = std::clamp(r.x, box.left, box.Right());
  const double ny = std::clamp(r.y, box.top, box.Bottom());
  const double distance = std::hypot(nx - r.x, ny - r.y);
  // This return also catches a distance of 0, by which the next line would divide.
  if (distance < MarkRadius + 6) return;
  const double ux = (nx - r.x) / distance, uy = (ny - r.y) / distance;
  StrokeLine(cairo, r.x + ux * MarkRadius, r.y + uy * MarkRadius, nx, ny, colour, 0.8);
}

void DrawRing(cairo_t* cairo, const LabelRequest& r, Colour colour) {
  SetColour(cairo, colour);
  cairo_set_line_width(cairo, 2);
  // Without a new path, cairo_arc would join any current point to the start of the ring by a
  // straight line.
  cairo_new_path(cairo);
  cairo_arc(cairo, r.x, r.y, MarkRadius, 0, 2 * std::numbers::pi);
  cairo_stroke(cairo);
}

void DrawLabelText(GraphText& text, const GraphEvent& event, const Box& box,
                   const ThemeColours& colours) {
  double top = box.top + LabelPadding;
  for (std::size_t i = 0; i < event.label.size(); ++i) {
    const TextStyle style = LineStyle(i);
    text.Draw({box.left + box.width / 2, top + text.Ascent(style), event.label[i], style,
               i == 0 ? colours.text : colours.mutedText, TextAlign::Centre});
    top += text.LineHeight(style);
  }
}

}  // namespace

void DrawEvents(cairo_t* cairo, GraphText& text, const GraphPicture& picture,
                const GraphLayout& layout, const std::vector<Box>& taken) {
  const ThemeColours& colours = ColoursOf(picture.theme);
  std::vector<LabelRequest> requests;
  std::vector<Box> obstacles = taken;  // and every mark
  for (const GraphEvent& event : picture.events) {
    requests.push_back(RequestFor(event, layout, text));
    obstacles.push_back(MarkBox(requests.back()));
  }
  const Box& plot = layout.plot;
  const Box area{plot.left + LabelAreaInset, plot.top + LabelAreaInset,
                 plot.width - 2 * LabelAreaInset, plot.height - 2 * LabelAreaInset};
  const auto placed = PlaceLabels(requests, area, obstacles, LabelGap);
  // All grounds come before all rings and texts: a ground is nearly opaque and would veil a ring
  // or a neighbour's text painted earlier.
  for (std::size_t i = 0; i < requests.size(); ++i) {
    if (!placed[i]) continue;
    FillBox(cairo, *placed[i], colours.plot, 0.85);
    DrawLeader(cairo, requests[i], *placed[i], colours.mutedText);
  }
  for (std::size_t i = 0; i < requests.size(); ++i)
    DrawRing(cairo, requests[i], MarkColour(colours, picture.events[i].kind));
  for (std::size_t i = 0; i < requests.size(); ++i)
    if (placed[i]) DrawLabelText(text, picture.events[i], *placed[i], colours);
}

}  // namespace tide
