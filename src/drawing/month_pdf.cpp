/*
 * Draws a month's table of tidal events as a PDF of one page and returns its bytes. DrawPage works
 * from the top: the heading fixes where the table starts, ColumnsOf divides the width, and the
 * count of lines over all days sets the row height and from that the text size, so that the month
 * fits the page. DrawDay then paints one day after another downwards. The helpers share one cairo
 * context, whose font, colour and path carry over between calls, so each sets what it needs before
 * drawing.
 */
#include "drawing/month_pdf.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "drawing/cairo_handles.hpp"
#include "drawing/graph_fonts.hpp"

namespace tide {

namespace {

// Page sizes in points of 1/72 inch.
struct Page {
  double width;
  double height;
};

Page PageOf(PaperSize paper) {
  // Anything but Letter gets A4: 210 by 297 mm at 72 points to 25.4 mm.
  return paper == PaperSize::Letter ? Page{612, 792} : Page{595.276, 841.89};
}

constexpr double Margin = 40;
constexpr double DayWidth = 55;
constexpr double SunWidth = 42;
constexpr double MoonWidth = 100;
// The narrowest cell ColumnsOf plans for when it works out how many events fit on a line.
constexpr double SmallestCell = 66;
constexpr double LargestSize = 10;
constexpr double CellPadding = 4;
constexpr double LargestLine = 22;
// A line is divided into this many cells even when no day has as many events, unless the page has
// room for fewer.
constexpr std::size_t FewestPerLine = 4;

struct Ink {
  double red, green, blue;
};
constexpr Ink Black{0.08, 0.08, 0.1};
constexpr Ink Grey{0.42, 0.44, 0.48};
constexpr Ink Navy{0.05, 0.2, 0.45};
constexpr Ink Rule{0.72, 0.75, 0.8};
constexpr Ink Band{0.93, 0.95, 0.98};
constexpr Ink HeaderBand{0.05, 0.2, 0.45};
constexpr Ink White{1, 1, 1};

constexpr std::array<const char*, 7> WeekDays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Counts from Monday as 0. Day 0 gives (0 + 7 + 3) % 7 = 3, a Thursday. In C++ a negative number
// leaves a negative remainder, which the added 7 lifts above zero: day -1 gives (-1 + 10) % 7 = 2,
// a Wednesday.
std::size_t WeekDayIndex(const CivilDate& date) {
  // 1970-01-01 was a Thursday.
  return static_cast<std::size_t>(((DaysFromCivil(date) % 7) + 7 + 3) % 7);
}

std::string Clock(const ClockTime& t) {
  char text[8];
  // The remainders leave at most two digits and a sign each, so even -99:-99 fits the eight bytes
  // with its ending zero.
  std::snprintf(text, sizeof text, "%02d:%02d", t.hour % 100, t.minute % 100);
  return text;
}

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// A phase other than these four comes back unchanged.
std::string PhaseWords(const std::string& phase) {
  if (phase == "new moon") return "New moon";
  if (phase == "first quarter") return "First quarter";
  if (phase == "full moon") return "Full moon";
  if (phase == "last quarter") return "Last quarter";
  return phase;
}

// Writes texts in the table's typeface.
class PageText {
 public:
  PageText(cairo_t* cairo, const GraphFonts& fonts) : cairo_(cairo), fonts_(fonts) {}

  double Width(std::string_view text, double size, bool bold) const {
    Use(size, bold);
    const std::string copy(text);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo_, copy.c_str(), &extents);
    return extents.x_advance;
  }

  enum class Align { Left, Centre, Right };

  void Write(std::string_view text, double x, double baseline, double size, bool bold, Ink ink,
             Align align = Align::Left) const {
    // Width is needed for more than the alignment: it also selects the face and size on the
    // context that cairo_show_text uses below.
    const double width = Width(text, size, bold);
    const double left = align == Align::Left    ? x
                        : align == Align::Right ? x - width
                                                : x - width / 2;
    cairo_set_source_rgb(cairo_, ink.red, ink.green, ink.blue);
    cairo_move_to(cairo_, left, baseline);
    const std::string copy(text);
    cairo_show_text(cairo_, copy.c_str());
  }

 private:
  void Use(double size, bool bold) const {
    cairo_set_font_face(cairo_, bold ? fonts_.Bold() : fonts_.Regular());
    cairo_set_font_size(cairo_, size);
  }

  cairo_t* cairo_;
  const GraphFonts& fonts_;
};

void Fill(cairo_t* cairo, double x, double y, double width, double height, Ink ink) {
  cairo_set_source_rgb(cairo, ink.red, ink.green, ink.blue);
  cairo_rectangle(cairo, x, y, width, height);
  // cairo_fill also empties the path, so the next shape starts afresh.
  cairo_fill(cairo);
}

void Line(cairo_t* cairo, double x0, double y0, double x1, double y1, Ink ink, double width) {
  cairo_set_source_rgb(cairo, ink.red, ink.green, ink.blue);
  cairo_set_line_width(cairo, width);
  cairo_move_to(cairo, x0, y0);
  cairo_line_to(cairo, x1, y1);
  cairo_stroke(cairo);
}

// The moon as printed tables draw it: new dark, full open, a quarter half lit
// (the first on the right, as seen from the north).
void DrawMoon(cairo_t* cairo, double cx, double cy, double r, const std::string& phase) {
  cairo_set_line_width(cairo, 0.8);
  cairo_set_source_rgb(cairo, Black.red, Black.green, Black.blue);
  // Text written before leaves a current point, and cairo_arc would draw a line from it to the
  // start of the arc.
  cairo_new_path(cairo);
  if (phase == "new moon") {
    cairo_arc(cairo, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cairo);
    return;
  }
  if (phase == "first quarter" || phase == "last quarter") {
    const bool first = phase == "first quarter";
    // With y downwards cairo's angles run clockwise on the page. From pi/2 to 3 pi/2 the arc
    // passes pi, the left side, so the first quarter is dark on the left and open on the right.
    cairo_arc(cairo, cx, cy, r, first ? M_PI / 2 : -M_PI / 2, first ? 3 * M_PI / 2 : M_PI / 2);
    cairo_close_path(cairo);
    cairo_fill(cairo);
  }
  // The outline completes a quarter's open half. A full moon, like any phase text not matched
  // above, is this circle alone.
  cairo_new_path(cairo);
  cairo_arc(cairo, cx, cy, r, 0, 2 * M_PI);
  cairo_stroke(cairo);
}

std::string Legend(const MonthHeading& heading) {
  if (heading.current) {
    return "F maximum flood, E maximum ebb, f minimum flood, e minimum ebb, S slack water; "
           "speeds in " +
           heading.units;
  }
  return "H high water (bold), L low water; heights in " + heading.units;
}

// Where each part of a row goes.
struct Columns {
  double left = 0;
  double events = 0;  // the first event's left
  double cell = 0;    // an event's width
  std::size_t perLine = FewestPerLine;
  double sunrise = 0, sunset = 0, moon = 0, right = 0;
};

Columns ColumnsOf(const MonthHeading& heading, const std::vector<MonthDay>& days, Page page) {
  Columns c;
  c.left = Margin;
  c.right = page.width - Margin;
  c.events = c.left + DayWidth;
  // Without the sky columns this is 0, and the event cells reach to the right margin.
  const double sky = heading.sky ? 2 * SunWidth + MoonWidth : 0;
  const double room = c.right - sky - c.events;
  std::size_t most = FewestPerLine;
  for (const MonthDay& day : days) most = std::max(most, day.events.size());
  // On Letter paper with sky columns the room is 572 - 184 - 95 = 293 points, and 293 / 66 allows
  // 4 cells. If the busiest day has 5 events, perLine is still 4, each cell is 73.25 points wide,
  // and that day takes a second line.
  const auto fit = static_cast<std::size_t>(std::max(1.0, std::floor(room / SmallestCell)));
  // Never 0, because the cell width and LinesOf divide by it.
  c.perLine = std::max<std::size_t>(1, std::min(most, fit));
  c.cell = room / static_cast<double>(c.perLine);
  c.sunrise = c.right - sky;
  c.sunset = c.sunrise + SunWidth;
  c.moon = c.sunset + SunWidth;
  return c;
}

std::size_t LinesOf(const MonthDay& day, const Columns& c) {
  // Rounds up: 5 events at 4 a line take (5 + 3) / 4 = 2 lines. A day without events still takes
  // one, for its date.
  return std::max<std::size_t>(1, (day.events.size() + c.perLine - 1) / c.perLine);
}

// Returns the y at which the table starts. The steps add 60 points to the margin of 40, so that is
// 100 whatever the texts are.
double DrawHeading(cairo_t* cairo, const PageText& text, const MonthHeading& heading, Page page) {
  double y = Margin + 16;
  const double right = page.width - Margin;
  const double titleWidth = text.Width(heading.month, 18, true);
  // A long name gives way to the month, which must stay whole.
  double nameSize = 16;
  // Half a point at a time, until 16 points stay free between name and month. The size limit of 9
  // ends the loop for a name of any length.
  while (nameSize > 9 &&
         text.Width(heading.station, nameSize, true) > right - Margin - titleWidth - 16)
    nameSize -= 0.5;
  text.Write(heading.station, Margin, y, nameSize, true, Navy);
  text.Write(heading.month, right, y, 18, true, Navy, PageText::Align::Right);
  y += 18;
  std::string what = heading.what;
  // std::toupper is undefined for negative values, which a plain char can hold for bytes outside
  // ASCII.
  if (!what.empty()) what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
  text.Write(what, Margin, y, 10.5, false, Black);
  text.Write(heading.zone, right, y, 10.5, false, Black, PageText::Align::Right);
  y += 14;
  text.Write(Legend(heading), Margin, y, 8.5, false, Grey);
  y += 6;
  Line(cairo, Margin, y, right, y, Navy, 1.2);
  return y + 6;
}

void DrawColumnHeads(cairo_t* cairo, const PageText& text, const MonthHeading& heading,
                     const Columns& c, double top, double height) {
  Fill(cairo, c.left, top, c.right - c.left, height, HeaderBand);
  const double baseline = top + height * 0.68;
  text.Write("Day", c.left + 4, baseline, 9, true, White);
  text.Write(heading.current ? "Slack water, maximum flood and ebb" : "High and low water",
             c.events + 4, baseline, 9, true, White);
  if (!heading.sky) return;
  text.Write("Sunrise", c.sunrise + SunWidth / 2, baseline, 9, true, White,
             PageText::Align::Centre);
  text.Write("Sunset", c.sunset + SunWidth / 2, baseline, 9, true, White, PageText::Align::Centre);
  // The same 14 points as in DrawDay, where they hold the moon's disc, so the heading stands above
  // the phase's words.
  text.Write("Moon", c.moon + 14, baseline, 9, true, White);
}

bool Strong(char mark) {
  // Case matters: the minima f and e stay in the regular face.
  return mark == 'H' || mark == 'F' || mark == 'E';
}

// An event's cell: its time (bold for a high, a maximum flood or ebb), its
// mark, and its value on the right.
void DrawEvent(const PageText& text, const MonthEvent& e, double x, double baseline, double cell,
               double size) {
  text.Write(Clock(e.time), x + CellPadding, baseline, size, Strong(e.mark), Black);
  // Measured on a fixed bold text, not on this event's time, so that the marks of a column line
  // up.
  const double markX = x + CellPadding + text.Width("00:00", size, true) + 2;
  text.Write(std::string(1, e.mark), markX, baseline, size * 0.8, false, Grey);
  if (e.value) {
    text.Write(OneDecimal(*e.value), x + cell - CellPadding, baseline, size, Strong(e.mark), Black,
               PageText::Align::Right);
  }
}

// The largest size at which every event of the month fits its cell with a
// gap between its mark and its value.
double EventSize(const PageText& text, const std::vector<MonthDay>& days, double cell,
                 double lineHeight) {
  double widest = 0;
  for (const MonthDay& day : days) {
    for (const MonthEvent& e : day.events) {
      if (e.value) widest = std::max(widest, text.Width(OneDecimal(*e.value), LargestSize, true));
    }
  }
  const double needed = CellPadding + text.Width("00:00", LargestSize, true) + 2 +
                        text.Width("H", LargestSize * 0.8, false) + 6 + widest + CellPadding;
  return std::min({LargestSize, lineHeight * 0.78, LargestSize * cell / needed});
}

void DrawDay(cairo_t* cairo, const PageText& text, const MonthHeading& heading, const MonthDay& day,
             const Columns& c, double top, double lineHeight, double size, bool banded) {
  const std::size_t lines = LinesOf(day, c);
  const double height = lineHeight * static_cast<double>(lines);
  // The band goes first, since cairo paints later shapes over earlier ones.
  if (banded) Fill(cairo, c.left, top, c.right - c.left, height, Band);
  // The baseline lies a little below the middle of the first line, so that the digits look
  // centred: 11 + 3.6 = 14.6 points down for a line of 22 and a size of 10.
  const double first = top + lineHeight * 0.5 + size * 0.36;
  const std::size_t weekDay = WeekDayIndex(day.date);
  const bool sunday = weekDay == 6;
  text.Write(WeekDays[weekDay], c.left + 4, first, size * 0.9, sunday, sunday ? Navy : Grey);
  text.Write(std::to_string(day.date.day), c.left + DayWidth - 10, first, size * 1.1, true, Black,
             PageText::Align::Right);
  for (std::size_t k = 0; k < day.events.size(); ++k) {
    const double x = c.events + c.cell * static_cast<double>(k % c.perLine);
    const double baseline = first + lineHeight * static_cast<double>(k / c.perLine);
    DrawEvent(text, day.events[k], x, baseline, c.cell, size);
  }
  if (heading.sky) {
    const auto sun = [](const std::optional<ClockTime>& t) { return t ? Clock(*t) : "--:--"; };
    text.Write(sun(day.sunrise), c.sunrise + SunWidth / 2, first, size * 0.9, false, Black,
               PageText::Align::Centre);
    text.Write(sun(day.sunset), c.sunset + SunWidth / 2, first, size * 0.9, false, Black,
               PageText::Align::Centre);
    if (!day.phase.empty()) {
      // At size 10 the disc spans 2.8 to 11.2 points from the column's left edge, clear of the
      // words at 14.
      DrawMoon(cairo, c.moon + 7, first - size * 0.35, size * 0.42, day.phase);
      std::string words = PhaseWords(day.phase);
      if (day.phaseTime) words += " " + Clock(*day.phaseTime);
      text.Write(words, c.moon + 14, first, size * 0.85, false, Black);
    }
  }
  // Light rules part the event cells, so that a value reads with its time.
  for (std::size_t k = 1; k < c.perLine; ++k) {
    const double x = c.events + c.cell * static_cast<double>(k);
    Line(cairo, x, top + 2, x, top + height - 2, Rule, 0.3);
  }
  // A week ends with a firmer line.
  Line(cairo, c.left, top + height, c.right, top + height, sunday ? Navy : Rule,
       sunday ? 0.9 : 0.4);
}

void DrawFooter(const PageText& text, const MonthHeading& heading, Page page) {
  // Lies 26 points above the page's lower edge, inside the bottom margin, which DrawPage keeps
  // free of rows.
  const double baseline = page.height - Margin + 14;
  std::string note = "Predicted by tidepred by the harmonic method.";
  if (heading.sky) note += " Sunrise, sunset and the moon's phases in the same times.";
  text.Write(note, Margin, baseline, 7.5, false, Grey);
}

void DrawPage(cairo_t* cairo, const GraphFonts& fonts, const MonthHeading& heading,
              const std::vector<MonthDay>& days, Page page) {
  const PageText text(cairo, fonts);
  Fill(cairo, 0, 0, page.width, page.height, White);
  const double tableTop = DrawHeading(cairo, text, heading, page);
  const Columns c = ColumnsOf(heading, days, page);
  constexpr double HeadHeight = 15;
  DrawColumnHeads(cairo, text, heading, c, tableTop, HeadHeight);
  std::size_t lines = 0;
  for (const MonthDay& day : days) lines += LinesOf(day, c);
  const double room = page.height - Margin - tableTop - HeadHeight;
  // On Letter paper the room is 792 - 40 - 100 - 15 = 637 points. Then 31 lines get about 20.5
  // points each, while 28 would get 22.75 and are held to 22. A month without days counts as one
  // line, to avoid dividing by zero.
  const double lineHeight =
      std::min(LargestLine, room / static_cast<double>(std::max<std::size_t>(1, lines)));
  const double size = EventSize(text, days, c.cell, lineHeight);
  double top = tableTop + HeadHeight;
  for (std::size_t k = 0; k < days.size(); ++k) {
    DrawDay(cairo, text, heading, days[k], c, top, lineHeight, size, k % 2 == 1);
    // Must advance by the same count of lines that DrawDay used for the height, or rows would
    // overlap or drift apart.
    top += lineHeight * static_cast<double>(LinesOf(days[k], c));
  }
  DrawFooter(text, heading, page);
}

}  // namespace

std::string DrawMonthPdf(const MonthHeading& heading, const std::vector<MonthDay>& days,
                         PaperSize paper) {
  const GraphFonts fonts;
  const Page page = PageOf(paper);
  // Declared outside the block, because the surface holds its address for the stream and must be
  // gone before it is.
  std::string bytes;
  {
    const Surface surface(
        cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, page.width, page.height));
    CheckCairo(cairo_surface_status(surface.get()));
    const std::string title = heading.station + ", " + heading.month;
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "tidepred");
    const Context cairo(cairo_create(surface.get()));
    DrawPage(cairo.get(), fonts, heading, days, page);
    // A cairo context keeps its first error and ignores later drawing, so one check here covers
    // the whole page.
    CheckCairo(cairo_status(cairo.get()));
    cairo_show_page(cairo.get());
    // Finishing writes out whatever the surface still holds back, so bytes is complete, and the
    // last status meaningful, only after it.
    cairo_surface_finish(surface.get());
    CheckCairo(cairo_surface_status(surface.get()));
  }
  return bytes;
}

}  // namespace tide
