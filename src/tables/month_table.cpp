/*
 * Lays out a month's days as plain text or as an HTML page. Both forms take days and events in the
 * order given and share the helpers for clock times, numbers and weekdays. Each makes a first pass
 * over all the days, because one day's events can change the layout of every row: the text form
 * looks for the widest value, the page for the largest number of events. Only then are the heading
 * and the rows written.
 */
#include "tables/month_table.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tide {

namespace {

constexpr std::size_t EventsPerLine = 4;

constexpr std::array<const char*, 12> MonthNames{"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
constexpr std::array<const char*, 7> WeekDays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

std::string Clock(const ClockTime& t) {
  char text[8];
  // The remainders hold each part to two digits at most, so the text fits its buffer.
  std::snprintf(text, sizeof text, "%02d:%02d", t.hour % 100, t.minute % 100);
  return text;
}

// `width` is a minimum: shorter numbers are padded on the left and longer ones are not cut to it.
// MonthText passes 0 to measure a number's own length.
std::string Fixed(double value, int decimals, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  return text;
}

const char* WeekDay(const CivilDate& date) {
  // 1970-01-01 was a Thursday.
  const std::int64_t days = DaysFromCivil(date);
  // Monday is index 0, so Thursday adds 3. The added 7 keeps days before 1970 from giving a
  // negative index: 1969-12-31 is day -1, and (-1 + 7 + 3) % 7 = 2, "Wed".
  return WeekDays[static_cast<std::size_t>(((days % 7) + 7 + 3) % 7)];
}

std::string ShortPhase(const std::string& phase) {
  if (phase == "new moon") return "new";
  if (phase == "first quarter") return "1st qtr";
  if (phase == "full moon") return "full";
  if (phase == "last quarter") return "3rd qtr";
  // Any other text, the empty one included, passes through unchanged.
  return phase;
}

// Each input character is looked at once, so the "&" of an entity just written is not escaped
// again.
std::string HtmlText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";
    } else {
      out += c;
    }
  }
  return out;
}

std::string MarkWord(char mark) {
  switch (mark) {
    case 'H':
      return "high";
    case 'L':
      return "low";
    case 'F':
      return "max flood";
    case 'E':
      return "max ebb";
    case 'f':
      return "min flood";
    case 'e':
      return "min ebb";
    default:
      break;
  }
  // 'S' ends here, and so does any mark not listed above.
  return "slack";
}

}  // namespace

std::string MonthTitle(int year, int month) {
  // The month counts from 1, so 7 gives index 6, "July"; it must not be less than 1.
  return std::string(MonthNames[static_cast<std::size_t>((month - 1) % 12)]) + " " +
         std::to_string(year);
}

std::string MonthText(const MonthHeading& heading, const std::vector<MonthDay>& days) {
  // Values take four columns ("10.1", "-2.4"); a month with one of five
  // ("-12.3") widens them all, and then the sun's columns close up by one and
  // the moon's phase is shortened, to stay within 80.
  int width = 4;
  // Values are measured as they will print, after rounding: -9.96 becomes "-10.0" and needs five
  // columns. Events without a value don't count.
  for (const MonthDay& day : days)
    for (const MonthEvent& e : day.events)
      if (e.value) width = std::max(width, static_cast<int>(Fixed(*e.value, 1, 0).size()));
  const bool wide = width > 4;
  std::string text = heading.station + "\n";
  text += heading.month + ": " + heading.what + "\n";
  text += heading.zone + "\n";
  text += heading.current ? "F max flood, E max ebb, f/e min flood/ebb, S slack; flood positive\n"
                          : "H high water, L low water\n";
  text += "\n";
  text += "Day   ";
  for (std::size_t k = 0; k < EventsPerLine; ++k) {
    std::string units = heading.units;
    const std::size_t room = static_cast<std::size_t>(width);
    // Right-aligns the units over the values: "ft" gets two blanks in a column of four. Units
    // longer than the column stay whole.
    units.insert(0, units.size() < room ? room - units.size() : 0, ' ');
    // These nine characters match what a row puts before its value: blank, five for the clock,
    // blank, mark, blank. The 9 in the filler for an empty slot is the same count, so all three
    // must change together.
    text += " time    " + units;
  }
  if (heading.sky) text += wide ? " rise  set    moon" : "  rise  set    moon";
  while (!text.empty() && text.back() == ' ') text.pop_back();
  text += "\n";
  for (const MonthDay& day : days) {
    std::size_t k = 0;
    // The body runs at least once, so a day without events still gets its line with the date and
    // the sky columns.
    do {
      std::string line;
      if (k == 0) {
        line += WeekDay(day.date);
        line += Fixed(day.date.day, 0, 3);
      } else {
        line += "      ";
      }
      // `n` counts the slots of this line while `k` runs on through the day's events, also past
      // their end, so `k` grows by exactly four a line.
      for (std::size_t n = 0; n < EventsPerLine; ++n, ++k) {
        if (k < day.events.size()) {
          const MonthEvent& e = day.events[k];
          line += " " + Clock(e.time) + " " + e.mark + " ";
          line += e.value ? Fixed(*e.value, 1, width)
                          : std::string(static_cast<std::size_t>(width), ' ');
        } else {
          line += std::string(static_cast<std::size_t>(9 + width), ' ');
        }
      }
      // After the first line `k` is 4, and after a second it is 8, so the sky columns appear once
      // a day. With six events the second line holds two events and no sky.
      if (heading.sky && k <= EventsPerLine) {
        line += (wide ? " " : "  ") + (day.sunrise ? Clock(*day.sunrise) : std::string("--:--"));
        line += " " + (day.sunset ? Clock(*day.sunset) : std::string("--:--"));
        if (!day.phase.empty()) {
          const std::string phase = ShortPhase(day.phase);
          // With values of four columns a row is 6 + 4 * 13 + 13 + 9 = 80 at most, the 9 being two
          // blanks and "1st qtr". With five it is 6 + 4 * 14 + 12 + 6 = 80, which leaves four
          // letters for the phase, so only its first word is kept: "1st", "full".
          line += "  " + (wide ? phase.substr(0, phase.find(' ')) : phase);
        }
      }
      while (!line.empty() && line.back() == ' ') line.pop_back();
      text += line + "\n";
    } while (k < day.events.size());
  }
  return text;
}

std::string MonthHtml(const MonthHeading& heading, const std::vector<MonthDay>& days) {
  // Starts at four, so a month of quieter days still has four pairs of columns; one day with five
  // events gives every row five.
  std::size_t most = EventsPerLine;
  for (const MonthDay& day : days) most = std::max(most, day.events.size());
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
      HtmlText(heading.station + " \u2014 " + heading.month) +
      "</title>\n<style>\n"
      "body{font-family:\"DejaVu Sans\",Helvetica,Arial,sans-serif;margin:2em;color:#102030}\n"
      "h1{font-size:1.4em;margin:0}h2{font-size:1.1em;font-weight:normal;margin:.2em 0 1em}\n"
      "table{border-collapse:collapse;font-variant-numeric:tabular-nums}\n"
      "th,td{padding:.25em .6em;text-align:right;border-bottom:1px solid #c8d4e0}\n"
      "th{background:#e6eef6}td.day{text-align:left;white-space:nowrap}\n"
      "tr.weekend td{background:#f4f7fa}span.high{font-weight:bold}\n"
      "@media print{body{margin:0}}\n"
      "</style>\n</head>\n<body>\n<h1>" +
      HtmlText(heading.station) + "</h1>\n<h2>" + HtmlText(heading.month) + ": " +
      HtmlText(heading.what) + ", " + HtmlText(heading.zone) + "</h2>\n<table>\n<tr><th>Day</th>";
  for (std::size_t k = 0; k < most; ++k) page += "<th>time</th><th>" + heading.units + "</th>";
  if (heading.sky) page += "<th>sunrise</th><th>sunset</th><th>moon</th>";
  page += "</tr>\n";
  for (const MonthDay& day : days) {
    const std::string weekDay = WeekDay(day.date);
    page += weekDay == "Sat" || weekDay == "Sun" ? "<tr class=\"weekend\">" : "<tr>";
    page += "<td class=\"day\">" + weekDay + " " + std::to_string(day.date.day) + "</td>";
    for (std::size_t k = 0; k < most; ++k) {
      // Empty cells fill the row up to `most` pairs, which keeps the sky columns under their
      // headings.
      if (k >= day.events.size()) {
        page += "<td></td><td></td>";
        continue;
      }
      const MonthEvent& e = day.events[k];
      const bool strong = e.mark == 'H' || e.mark == 'F';
      page += "<td title=\"" + MarkWord(e.mark) + "\">" + Clock(e.time) + "</td><td>";
      if (e.value) {
        page += strong ? "<span class=\"high\">" : "<span>";
        page += Fixed(*e.value, 2, 0) + "</span>";
      } else {
        // An event without a value, such as a slack, shows its word in the value's cell.
        page += MarkWord(e.mark);
      }
      page += "</td>";
    }
    if (heading.sky) {
      page += "<td>" + (day.sunrise ? Clock(*day.sunrise) : std::string("\u2014")) + "</td>";
      page += "<td>" + (day.sunset ? Clock(*day.sunset) : std::string("\u2014")) + "</td>";
      // `phaseTime` must be set whenever `phase` is not empty, as it is read on that condition
      // alone.
      page +=
          "<td>" +
          (day.phase.empty() ? std::string() : HtmlText(day.phase) + " " + Clock(*day.phaseTime)) +
          "</td>";
    }
    page += "</tr>\n";
  }
  page += "</table>\n</body>\n</html>\n";
  return page;
}

}  // namespace tide
