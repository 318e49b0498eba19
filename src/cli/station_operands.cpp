/*
 * Finds where the station's name ends among operands typed without quotes. The split takes the
 * first operand as it is, then adds words until the caller's test recognises a date, span or time,
 * unless the first word is a station by itself. The tests look at a word's characters only, so a
 * date that does not exist still ends the name.
 */
#include "cli/station_operands.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "catalogue/installed_stations.hpp"
#include "catalogue/station_choice.hpp"
#include "core/characters.hpp"
#include "station/station_folders.hpp"

namespace tide {

namespace {

constexpr std::array<std::string_view, 3> DayWords{"today", "tomorrow", "yesterday"};

bool IsDateCharacter(char c) {
  return IsDigit(c) || c == '-' || c == '/' || c == ':' || c == 'T' || c == ' ';
}

// A catalogue id, or a station file: a name that is a station in itself,
// never the first of several words.
bool NamesStationAlone(const std::string& word) {
  return IsIdShaped(word) || IsStationFileName(word);
}

}  // namespace

bool IsStationFileName(const std::string& word) {
  const std::optional<std::filesystem::path> installed = InstalledStationsFolder();
  const StationFolders folders{installed ? installed->string() : std::string()};
  const std::string path = LocateStationFile(word, folders);
  // lstat does not follow links, so a symbolic link counts as a station file even when its target
  // is gone.
  struct stat info {};
  return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

bool HasDateShape(std::string_view word) {
  if (word.empty() || !IsDigit(word.front())) return false;
  // Without a separator a run of digits is no date, so a bare number such as 8443970 can stay in
  // the station's name.
  if (word.find_first_of("-/:") == std::string_view::npos) return false;
  return std::all_of(word.begin(), word.end(), IsDateCharacter);
}

bool HasSpanShape(std::string_view word) {
  if (word.starts_with('+')) return true;
  // A lone "d" would leave no digits to test, and all_of is true for an empty range, so it would
  // pass as a span.
  if (word.size() < 2) return false;
  const char unit = word.back();
  const std::string_view digits = word.substr(0, word.size() - 1);
  return (unit == 'd' || unit == 'w' || unit == 'm') &&
         std::all_of(digits.begin(), digits.end(), IsDigit);
}

bool StartsDayOperands(std::string_view word) {
  return HasDateShape(word) || HasSpanShape(word) ||
         std::find(DayWords.begin(), DayWords.end(), word) != DayWords.end();
}

bool StartsTimeOperands(std::string_view word) {
  return word == "now" || HasDateShape(word);
}

StationOperands SplitStationOperands(std::span<const std::string> operands,
                                     bool (*startsOthers)(std::string_view)) {
  StationOperands split;
  // "Boston," "MA" "+7d" counts up to 2: the station is "Boston, MA" and +7d is left over. The
  // first word is not put to startsOthers, so "today" in first place is read as the station.
  std::size_t count = operands.empty() ? 0 : 1;
  if (count == 1 && !NamesStationAlone(operands[0])) {
    while (count < operands.size() && !startsOthers(operands[count])) ++count;
  }
  for (std::size_t i = 0; i < count; ++i) {
    split.station += (i == 0 ? "" : " ") + operands[i];
  }
  split.stationWords = count;
  split.others.assign(operands.begin() + static_cast<std::ptrdiff_t>(count), operands.end());
  return split;
}

std::string WithStationRead(const std::string& message, std::string_view station,
                            std::size_t words) {
  if (words < 2) return message;
  return message + " (STATION read as '" + std::string(station) + "')";
}

}  // namespace tide
