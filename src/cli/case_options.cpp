#include "cli/case_options.hpp"

#include "command_kit/command_errors.hpp"
#include "command_kit/number_argument.hpp"

namespace tide {

CaseOptions ReadCaseOptions(const ReadArguments& args) {
  CaseOptions options;
  options.units = args.Value("units");
  if (options.units && *options.units != "feet" && *options.units != "metres") {
    throw UsageError("--units '" + *options.units + "' is not feet or metres");
  }
  options.utc = args.Has("utc");
  options.zone = args.Value("zone");
  if (options.utc && options.zone) throw SyntaxError("--utc and --zone exclude each other");
  if (const std::optional<std::string> offset = args.Value("utc-offset")) {
    options.utcOffsetHours = ReadUtcOffsetArgument(*offset);
  }
  return options;
}

}  // namespace tide
