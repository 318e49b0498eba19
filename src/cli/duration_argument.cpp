/*
 * Turns typed text into whole seconds, choosing one reader by the look of the text: a colon means
 * the clock form, a leading digit with a trailing letter the unit form, anything else a number of
 * hours. The two form readers return nothing for malformed text, and ReadDurationSeconds turns
 * that into a UsageError. No other form is tried after the chosen one fails, so the message fits
 * what was typed.
 */
#include "cli/duration_argument.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "command_kit/command_errors.hpp"
#include "command_kit/number_argument.hpp"
#include "core/characters.hpp"

namespace tide {

namespace {

struct DurationUnit {
  std::string_view name;
  std::int64_t seconds;
  int order;  // units come largest first
};

// The first match wins, so "min" must come before "m": otherwise "30min" would match "m" and leave
// "in", which has no digits and is refused.
constexpr std::array<DurationUnit, 4> Units{{
    {"h", 3600, 0},
    {"min", 60, 1},
    {"m", 60, 1},
    {"s", 1, 2},
}};

// Longer than any sensible step, short enough for no overflow.
constexpr std::size_t MostDigits = 6;

// "1h30m": the sum of its parts, or nothing when the text is not of that form.
std::optional<std::int64_t> ReadUnitParts(std::string_view text) {
  std::int64_t total = 0;
  int nextOrder = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t digitsEnd = std::min(text.find_first_not_of("0123456789", at), text.size());
    if (digitsEnd == at || digitsEnd - at > MostDigits) return std::nullopt;
    std::int64_t count = 0;
    for (std::size_t i = at; i < digitsEnd; ++i) count = count * 10 + (text[i] - '0');
    const DurationUnit* unit = nullptr;
    for (const DurationUnit& u : Units) {
      if (text.substr(digitsEnd, u.name.size()) == u.name) {
        unit = &u;
        break;
      }
    }
    // Units must get strictly smaller: after "h" nextOrder is 1, so "1h1h" and, with nextOrder 2,
    // "30m1h" are refused. "m" and "min" share an order and cannot both appear.
    if (unit == nullptr || unit->order < nextOrder) return std::nullopt;
    nextOrder = unit->order + 1;
    total += count * unit->seconds;
    at = digitsEnd + unit->name.size();
  }
  return total;
}

// "0:10", "1:30:15": minutes and seconds of two digits below 60.
std::optional<std::int64_t> ReadClockForm(std::string_view text) {
  const std::size_t colon = text.find(':');
  const std::string_view hours = text.substr(0, colon);
  if (hours.empty() || hours.size() > 2) return std::nullopt;
  std::int64_t total = 0;
  for (const char c : hours) {
    if (!IsDigit(c)) return std::nullopt;
    total = total * 10 + (c - '0');
  }
  total *= 3600;
  std::int64_t scale = 60;
  // Each pass starts on a colon. "1:30:15" gives 3600 + 30 * 60 + 15 * 1 = 5415; the scale then
  // drops to 0, so a fourth group ends the loop and is refused.
  for (std::size_t at = colon; at != std::string_view::npos && scale >= 1; scale /= 60) {
    if (at + 3 > text.size() || !IsDigit(text[at + 1]) || !IsDigit(text[at + 2])) {
      return std::nullopt;
    }
    const int value = (text[at + 1] - '0') * 10 + (text[at + 2] - '0');
    if (value > 59) return std::nullopt;
    total += value * scale;
    at += 3;
    if (at == text.size()) return total;
    if (text[at] != ':') return std::nullopt;
  }
  return std::nullopt;
}

[[noreturn]] void Refuse(std::string_view text, std::string_view what, std::string_view why) {
  throw UsageError(std::string(what) + " '" + std::string(text) + "' " + std::string(why));
}

}  // namespace

std::int64_t ReadDurationSeconds(std::string_view text, std::string_view what) {
  if (text.find(':') != std::string_view::npos) {
    if (const std::optional<std::int64_t> seconds = ReadClockForm(text)) return *seconds;
    Refuse(text, what, "is not a duration: expected H:MM or H:MM:SS");
  }
  const bool hasUnit = !text.empty() && IsDigit(text.front()) &&
                       std::isalpha(static_cast<unsigned char>(text.back()));
  if (hasUnit) {
    if (const std::optional<std::int64_t> seconds = ReadUnitParts(text)) return *seconds;
    Refuse(text, what, "is not a duration: expected e.g. 10m, 30min, 1h, 1h30m, 90s or 0:10");
  }
  const double hours = ReadNumberArgument(text, what);
  const double seconds = hours * 3600;
  // The negated comparison also refuses NaN, and the bound keeps llround within range. The
  // tolerance absorbs binary rounding of decimal hours.
  if (!(std::fabs(seconds) < 1e12) || std::fabs(seconds - std::round(seconds)) > 1e-6) {
    Refuse(text, what, "is not a whole number of seconds: give it as e.g. 1m or 90s");
  }
  return static_cast<std::int64_t>(std::llround(seconds));
}

}  // namespace tide
