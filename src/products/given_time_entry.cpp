#include "products/given_time_entry.hpp"

#include <cmath>
#include <string>

#include "calendar/parse_date.hpp"
#include "core/characters.hpp"
#include "core/number_scan.hpp"

namespace tide {
namespace {

constexpr std::size_t HourStart = 12;     // 1-based, two characters
constexpr std::size_t MinutesStart = 15;  // 1-based, to the end

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ' && c != '\t') kept.push_back(c);
  }
  return kept;
}

}  // namespace

double ReadTimeField(std::string_view field) {
  const double value = NearestDouble(ScanNumber(WithoutBlanks(field)));
  // Too large to hold reads like no number: an infinite time would make every
  // value shown for it not-a-number.
  return std::isfinite(value) ? value : 0;
}

GivenTimeEntry ReadGivenTimeEntry(std::string_view entry) {
  GivenTimeEntry result;
  result.day = ParseDate(entry).dayNumber;
  result.hour = ReadTimeField(Characters(entry, HourStart, 2));
  result.minutes = ReadTimeField(Characters(entry, MinutesStart));
  return result;
}

bool IsWithinCase(DayNumber day, DayNumber startDay, DayNumber stopDay) {
  return !(day > stopDay || day < startDay);
}

}  // namespace tide
