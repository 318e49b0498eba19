/*
 * Turns the options shared by the prediction commands into one value, refusing bad spellings and
 * options that exclude each other. Options not given leave their field at its default or empty.
 * Names of zones and datums pass through unchecked against a station.
 */
#include "cli/prediction_options.hpp"

#include <array>
#include <string_view>

#include "command_kit/command_errors.hpp"
#include "command_kit/number_argument.hpp"

namespace tide {

namespace {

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

// The comparison is exact, so "FT" is refused; "meters" comes back as "metres", the spelling that
// later comparisons use.
std::string ReadUnits(const std::string& text) {
  for (const UnitSpelling& s : UnitSpellings) {
    if (text == s.spelling) return std::string(s.units);
  }
  throw UsageError("--units '" + text + "' is not ft, feet, m, metres or meters");
}

}  // namespace

PredictionOptions ReadPredictionOptions(const ReadArguments& args) {
  PredictionOptions options;
  if (const std::optional<std::string> units = args.Value("units")) {
    options.units = ReadUnits(*units);
  }
  options.quiet = args.Has("quiet");
  if (const std::optional<std::string> kind = args.Value("kind")) {
    if (*kind != "tide" && *kind != "current") {
      throw UsageError("--kind '" + *kind + "' is not tide or current");
    }
    options.nearestCurrent = *kind == "current";
  }
  options.utc = args.Has("utc");
  options.zone = args.Value("zone");
  options.standardTime = args.Has("standard-time");
  options.datum = args.Value("datum");
  // An empty name would otherwise count as a datum given.
  if (options.datum && options.datum->empty())
    throw UsageError("--datum needs the name of a datum");
  if (options.utc && options.zone) throw SyntaxError("--utc and --zone exclude each other");
  // The pair --utc and --zone is already ruled out here, so at most one of them is set and the
  // message can name the one that clashes.
  if (options.standardTime && (options.utc || options.zone)) {
    throw SyntaxError(std::string("--standard-time and ") + (options.utc ? "--utc" : "--zone") +
                      " exclude each other");
  }
  if (const std::optional<std::string> offset = args.Value("utc-offset")) {
    options.utcOffsetHours = ReadUtcOffsetArgument(*offset);
  }
  return options;
}

}  // namespace tide
