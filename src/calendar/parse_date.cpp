#include "calendar/parse_date.hpp"

#include <cmath>
#include <limits>

#include "calendar/civil_date.hpp"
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

ParsedDate ParseDate(std::string_view text) {
  // Wider than 16 bits while normalising, so that a clamped year cannot wrap.
  int year = ReadDateField(Field(text, 1, 4));
  int month = ReadDateField(Field(text, 6, 7));
  const std::int16_t day = ReadDateField(Field(text, 9, 10));

  while (month < 1) {
    month += 12;
    year -= 1;
  }
  while (month > 12) {
    month -= 12;
    year += 1;
  }

  // The day field counts on from the month's first day, whatever its value.
  ParsedDate parsed;
  parsed.year = ClampToInt16(year);
  parsed.month = static_cast<std::int16_t>(month);
  parsed.day = day;
  parsed.leapFlag = IsLeapYear(year) ? 1 : 0;
  parsed.dayNumber = DayNumberOf(CivilDate{year, month, day});
  return parsed;
}

}  // namespace tide
