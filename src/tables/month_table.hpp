#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/civil_date.hpp"

namespace tide {

// A month's tide table as a printed table shows it: a row a day with its
// highs and lows, sunrise and sunset and the moon's phase. The times are
// already in the table's clock; the values in its units and datum.

struct ClockTime {
  int hour = 0;
  int minute = 0;
};

struct MonthEvent {
  ClockTime time;
  char mark = 'H';  // H high, L low; F max flood, E max ebb, f min flood, e min ebb, S slack
  std::optional<double> value;
};

struct MonthDay {
  CivilDate date;
  std::vector<MonthEvent> events;
  std::optional<ClockTime> sunrise;
  std::optional<ClockTime> sunset;
  std::string phase;  // "new moon", "first quarter", "full moon", "last quarter" or empty
  std::optional<ClockTime> phaseTime;
};

// The paper of the month's printed page.
enum class PaperSize { A4, Letter };

struct MonthHeading {
  std::string station;  // the name line
  std::string month;    // "July 2026"
  std::string what;     // "Heights in feet above MLLW"
  std::string zone;     // "times in America/New_York"
  std::string units;    // "ft", "m", "kn"
  bool current = false;
  bool sky = true;  // the station's position is known: sun and moon columns
};

// "July 2026".
std::string MonthTitle(int year, int month);

// Text fitting 80 columns: four events a line (a day with more goes on on
// the next), heights to one decimal as printed tables give them.
std::string MonthText(const MonthHeading& heading, const std::vector<MonthDay>& days);

// A whole HTML page of the table, with its own style, for a browser or to
// print: every value to two decimals.
std::string MonthHtml(const MonthHeading& heading, const std::vector<MonthDay>& days);

}  // namespace tide
