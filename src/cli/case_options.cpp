/*
 * Turns the shared prediction options into a CaseOptions, checking units, clock choices and the
 * UTC offset without needing a station, and throwing an error that names the option at fault.
 */
#include "cli/case_options.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "cli/command_errors.hpp"
#include "cli/number_argument.hpp"

namespace tide {

namespace {

double ReadUtcOffset(const std::string& text) {
  const double hours = ReadNumberArgument(text, "--utc-offset");
  // Whole minutes are tested with a small tolerance, as fractions of an hour are rarely exact:
  // 5.75 gives 345 minutes and passes, while 5.51 gives 330.6 and is refused.
  const double minutes = hours * 60;
  if (hours < -12 || hours > 14 || std::fabs(minutes - std::round(minutes)) > 1e-6) {
    throw UsageError("--utc-offset '" + text +
                     "' is not an offset of standard time: hours from -12 to +14 in whole minutes");
  }
  return hours;
}

struct UnitSpelling {
  std::string_view spelling;
  std::string_view units;
};

constexpr std::array<UnitSpelling, 5> UnitSpellings{{
    {"ft", "feet"},
    {"feet", "feet"},
    {"m", "metres"},
    {"metres", "metres"},
    {"meters", "metres"},
}};

// Spellings must match exactly, so "Feet" is refused.
std::string ReadUnits(const std::string& text) {
  for (const UnitSpelling& s : UnitSpellings) {
    if (text == s.spelling) return std::string(s.units);
  }
  throw UsageError("--units '" + text + "' is not ft, feet, m, metres or meters");
}

}  // namespace

CaseOptions ReadCaseOptions(const ReadArguments& args) {
  CaseOptions options;
  if (const std::optional<std::string> units = args.Value("units")) {
    options.units = ReadUnits(*units);
  }
  options.quiet = args.Has("quiet");
  options.utc = args.Has("utc");
  options.zone = args.Value("zone");
  options.standardTime = args.Has("standard-time");
  // Tested first, so that below at most one of --utc and --zone is set and the message can name
  // it.
  if (options.utc && options.zone) throw SyntaxError("--utc and --zone exclude each other");
  if (options.standardTime && (options.utc || options.zone)) {
    throw SyntaxError(std::string("--standard-time and ") + (options.utc ? "--utc" : "--zone") +
                      " exclude each other");
  }
  if (const std::optional<std::string> offset = args.Value("utc-offset")) {
    options.utcOffsetHours = ReadUtcOffset(*offset);
  }
  return options;
}

}  // namespace tide
