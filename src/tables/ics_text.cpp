/*
 * Turns names, instants and event words into the strings of a calendar file. A value goes through
 * IcsText first and the finished content line through IcsLine last, since IcsText would drop or
 * escape the CR LF that folding adds. IcsEventUid takes its date from IcsUtcTime and its words
 * from UidPart.
 */
#include "tables/ics_text.hpp"

#include <cstdio>

#include "calendar/civil_date.hpp"

namespace tide {

namespace {

constexpr std::size_t LineOctets = 75;

bool StartsCharacter(char c) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character; every other byte starts one.
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// Letters and digits kept (lower case), every other run of bytes one "-".
std::string UidPart(std::string_view text) {
  // Separators at the front are skipped while this is still empty: " St. John's" gives
  // "st-john-s".
  std::string part;
  for (const char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      part += c;
    } else if (c >= 'A' && c <= 'Z') {
      part += static_cast<char>(c - 'A' + 'a');
    } else if (!part.empty() && part.back() != '-') {
      part += '-';
    }
  }
  while (!part.empty() && part.back() == '-') part.pop_back();
  return part;
}

}  // namespace

std::string IcsText(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\' || c == ';' || c == ',') {
      escaped += '\\';
      escaped += c;
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c != '\r') {
      // A carriage return is dropped, so CR LF comes out as a single escaped line end.
      escaped += c;
    }
  }
  return escaped;
}

std::string IcsLine(std::string_view line) {
  std::string folded;
  std::size_t room = LineOctets;
  while (line.size() > room) {
    // The line is longer than `room`, so line[cut] exists; stepping back puts a split character
    // whole on the next line.
    std::size_t cut = room;
    while (cut > 0 && !StartsCharacter(line[cut])) --cut;
    folded.append(line.substr(0, cut));
    folded += "\r\n ";
    line.remove_prefix(cut);
    // 160 ASCII octets fold into pieces of 75, 74 and 11.
    room = LineOctets - 1;  // the blank that continues a line counts
  }
  folded.append(line);
  folded += "\r\n";
  return folded;
}

std::string IcsUtcTime(UtcSecond instant) {
  const CivilTime t = CivilFromSeconds(instant.time_since_epoch().count());
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.date.year, t.date.month,
                t.date.day, t.hour, t.minute, t.second);
  return text;
}

std::string IcsEventUid(std::string_view stationKey, std::string_view word, UtcSecond instant,
                        int ordinal) {
  // The first eight characters are the date; two events of one kind on one day differ by their
  // ordinal alone.
  const std::string day = IcsUtcTime(instant).substr(0, 8);
  return day + "-" + UidPart(word) + "-" + std::to_string(ordinal) + "-" + UidPart(stationKey) +
         "@tidepred";
}

std::string IcsSummaryWord(std::string_view word) {
  std::string summary(word);
  if (!summary.empty() && summary[0] >= 'a' && summary[0] <= 'z') {
    summary[0] = static_cast<char>(summary[0] - 'a' + 'A');
  }
  return summary;
}

}  // namespace tide
