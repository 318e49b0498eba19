/*
 * Writes zoned times as text, either in ISO form or for people to read. Both forms append to the
 * caller's string and share the date and hour-minute helpers, differing in separators and in how
 * they mark the zone. UTC is tested before the offset, so a time flagged as UTC shows no numeric
 * offset.
 */
#include "cli/time_text.hpp"

namespace tide {

namespace {

// Two digits of a value from 0 to 99, the common case of every field but the year.
void AppendTwo(std::string& out, int value) {
  const char digits[2] = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  out.append(digits, 2);
}

// The width counts digits and not the sign: 5 at width 4 gives "0005", and -5 gives "-0005".
void AppendDigits(std::string& out, int value, int width) {
  if (width == 2 && value >= 0 && value < 100) return AppendTwo(out, value);
  char digits[12];
  int n = 0;
  unsigned magnitude = static_cast<unsigned>(value < 0 ? -value : value);
  // Digits come out lowest first, so they are collected here and appended in reverse. Running at
  // least once makes 0 print a digit.
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0 || n < width);
  if (value < 0) out += '-';
  while (n > 0) out += digits[--n];
}

void AppendDate(std::string& out, const CivilDate& date) {
  AppendDigits(out, date.year, 4);
  out += '-';
  AppendDigits(out, date.month, 2);
  out += '-';
  AppendDigits(out, date.day, 2);
}

void AppendHourMinute(std::string& out, const CivilTime& time) {
  AppendDigits(out, time.hour, 2);
  out += ':';
  AppendDigits(out, time.minute, 2);
}

}  // namespace

void AppendIsoTime(std::string& out, const ZonedTime& time) {
  AppendDate(out, time.time.date);
  out += 'T';
  AppendHourMinute(out, time.time);
  out += ':';
  AppendDigits(out, time.time.second, 2);
  if (time.utc) {
    out += 'Z';
  } else if (time.offsetSeconds) {
    out += OffsetText(*time.offsetSeconds);
  }
}

void AppendReadableTime(std::string& out, const ZonedTime& time, bool seconds) {
  AppendDate(out, time.time.date);
  out += ' ';
  AppendHourMinute(out, time.time);
  if (seconds) {
    out += ':';
    AppendDigits(out, time.time.second, 2);
  }
  if (time.utc) {
    out += " UTC";
  } else if (time.offsetSeconds) {
    out += ' ';
    out += OffsetText(*time.offsetSeconds);
  }
}

// Measures by formatting the sample, so the width follows any change to the layout above.
std::size_t ReadableTimeWidth(const ZonedTime& sample, bool seconds) {
  std::string text;
  AppendReadableTime(text, sample, seconds);
  return text.size();
}

}  // namespace tide
