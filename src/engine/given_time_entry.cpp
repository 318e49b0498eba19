#include "engine/given_time_entry.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "calendar/parse_date.hpp"

namespace tide {
namespace {

constexpr std::size_t HourStart = 12;     // 1-based, two characters
constexpr std::size_t MinutesStart = 15;  // 1-based, to the end

// Characters `first` (1-based) for `count`, cut short at the end of the text.
std::string_view Characters(std::string_view text, std::size_t first,
                            std::size_t count = std::string_view::npos) {
  if (first > text.size()) return {};
  return text.substr(first - 1, count);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t SkipDigits(const std::string& text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ' && c != '\t') kept.push_back(c);
  }
  return kept;
}

}  // namespace

double ReadTimeField(std::string_view field) {
  const std::string text = WithoutBlanks(field);
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t integerStart = i;
  i = SkipDigits(text, i);
  bool digits = i > integerStart;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionStart = i + 1;
    i = SkipDigits(text, fractionStart);
    digits = digits || i > fractionStart;
  }
  if (!digits) return 0;
  std::string number = text.substr(0, i);
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponentEnd = SkipDigits(text, j);
    // An exponent letter without digits after it ends the number before it.
    if (exponentEnd > j) number += "e" + text.substr(i + 1, exponentEnd - i - 1);
  }
  const double value = std::strtod(number.c_str(), nullptr);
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

HoursSinceStart GivenTimeSinceStart(const GivenTimeEntry& entry, DayNumber startDay) {
  return (entry.day - startDay) * 24 + entry.TimeOfDay();
}

}  // namespace tide
