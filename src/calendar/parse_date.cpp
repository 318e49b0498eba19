/*
 * Reads a date from fixed character positions and turns it into a normalised year and month, a
 * leap flag and a day number. ParseDate reads the three fields with ReadDateField, carries months
 * outside 1..12 into the year, and then sums the day number from the cycles that YearCycles finds.
 * Bad input gives a number instead of an error: a field without digits counts as 0, and values too
 * large are clamped.
 */
#include "calendar/parse_date.hpp"

#include <cmath>
#include <limits>

#include "core/characters.hpp"
#include "core/leap_year.hpp"
#include "core/number_scan.hpp"

namespace tide {

namespace {

// The range is tested before the cast, since converting a double that does not fit is undefined.
// The negated comparison also sends a NaN to the lower limit.
std::int16_t RoundToInt16(double value) {
  constexpr double low = std::numeric_limits<std::int16_t>::min();
  constexpr double high = std::numeric_limits<std::int16_t>::max();
  const double rounded = std::round(value);  // half away from zero
  if (!(rounded >= low)) return std::numeric_limits<std::int16_t>::min();
  if (rounded > high) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(rounded);
}

// Characters first..last (1-based) of the text, cut short at its end.
std::string_view Field(std::string_view text, std::size_t first, std::size_t last) {
  return Characters(text, first, last - first + 1);
}

std::int16_t ClampToInt16(int value) {
  if (value < std::numeric_limits<std::int16_t>::min())
    return std::numeric_limits<std::int16_t>::min();
  if (value > std::numeric_limits<std::int16_t>::max())
    return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(value);
}

}  // namespace

std::int16_t ReadDateField(std::string_view field) {
  std::size_t start = 0;
  while (start < field.size() && field[start] == ' ') ++start;
  const ScannedNumber number = ScanNumber(field.substr(start));
  if (!number.Found()) return 0;
  // An overflowing exponent gives HUGE_VAL, which the clamp then handles.
  return RoundToInt16(NearestDouble(number));
}

YearCycleParts YearCycles(int year) {
  // Floor division keeps every remainder non-negative, also for years of 0 and below.
  const auto floorDiv = [](int a, int b) {
    int q = a / b;
    if (a % b != 0 && (a < 0) != (b < 0)) --q;
    return q;
  };
  // Counts the full years before this one. Year 2000 gives y = 1999, which splits into q400 = 4,
  // q100 = 3, q4 = 24 and r4 = 3.
  const int y = year - 1;
  const int q400 = floorDiv(y, 400);
  const int r400 = y - 400 * q400;
  const int q100 = floorDiv(r400, 100);
  const int r100 = r400 - 100 * q100;
  const int q4 = floorDiv(r100, 4);
  const int r4 = r100 - 4 * q4;

  YearCycleParts parts;
  // Only this quotient grows with the year; the other parts are at most 399 and fit in 16 bits.
  parts.q400 = ClampToInt16(q400);
  parts.r400 = static_cast<std::int16_t>(r400);
  parts.q100 = static_cast<std::int16_t>(q100);
  parts.r100 = static_cast<std::int16_t>(r100);
  parts.q4 = static_cast<std::int16_t>(q4);
  parts.r4 = static_cast<std::int16_t>(r4);
  parts.leapFlag = IsLeapYear(year) ? 1 : 0;
  return parts;
}

ParsedDate ParseDate(std::string_view text) {
  // Wider than 16 bits while normalising, so that a clamped year cannot wrap.
  int year = ReadDateField(Field(text, 1, 4));
  int month = ReadDateField(Field(text, 6, 7));
  const std::int16_t day = ReadDateField(Field(text, 9, 10));

  // A blank or unreadable month reads as 0, so 2026 with month 0 becomes December 2025.
  while (month < 1) {
    month += 12;
    year -= 1;
  }
  while (month > 12) {
    month -= 12;
    year += 1;
  }

  const YearCycleParts cycles = YearCycles(year);
  // For 2000/01/01: 584388 + 109572 + 35064 + 1095 + 0 + 1 + 1721424.5 = 2451544.5. The day is
  // simply added, so April 31 gets the day number of May 1 while the parsed day stays 31.
  double dayNumber = 146097.0 * cycles.q400 + 36524.0 * cycles.q100 + 1461.0 * cycles.q4 +
                     365.0 * cycles.r4 + CumulativeMonthDays[month] + day + 1721424.5;
  if (month > 2) dayNumber += cycles.leapFlag;

  ParsedDate parsed;
  parsed.year = ClampToInt16(year);
  parsed.month = static_cast<std::int16_t>(month);
  parsed.day = day;
  parsed.leapFlag = cycles.leapFlag;
  parsed.dayNumber = dayNumber;
  return parsed;
}

}  // namespace tide
