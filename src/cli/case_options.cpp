#include "cli/case_options.hpp"

#include <cmath>

#include "cli/command_errors.hpp"
#include "cli/number_argument.hpp"

namespace tide {

namespace {

double ReadUtcOffset(const std::string& text) {
  const double hours = ReadNumberArgument(text, "--utc-offset");
  const double minutes = hours * 60;
  if (hours < -12 || hours > 14 || std::fabs(minutes - std::round(minutes)) > 1e-6) {
    throw UsageError("--utc-offset '" + text +
                     "' is not an offset of standard time: hours from -12 to +14 in whole minutes");
  }
  return hours;
}

}  // namespace

CaseOptions ReadCaseOptions(const ReadArguments& args) {
  CaseOptions options;
  options.units = args.Value("units");
  if (options.units && *options.units != "feet" && *options.units != "metres") {
    throw UsageError("--units '" + *options.units + "' is not feet or metres");
  }
  options.quiet = args.Has("quiet");
  options.utc = args.Has("utc");
  options.zone = args.Value("zone");
  if (options.utc && options.zone) throw SyntaxError("--utc and --zone exclude each other");
  if (const std::optional<std::string> offset = args.Value("utc-offset")) {
    options.utcOffsetHours = ReadUtcOffset(*offset);
  }
  return options;
}

}  // namespace tide
