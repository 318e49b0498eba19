// tidepred events STATION [FROM [TO]]: every turning point of the case of its
// UTC year (those the highs-and-lows product prints for that case, and the close
// pairs its walk passes over), with their kind, and for currents the slack
// water between them.
#include "cli/command_arguments.hpp"
#include "cli/command_results.hpp"
#include "cli/command_table.hpp"
#include "cli/event_listing.hpp"
#include "cli/format_option.hpp"
#include "cli/prediction_help.hpp"
#include "cli/range_command.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/joined_text.hpp"

namespace tide {

namespace {

constexpr auto UsageText = JoinText(
    "Usage: tidepred events STATION [FROM [TO]] [options]\n"
    "\n"
    "High and low waters; for a current station maximum floods and ebbs and\n"
    "slack water, from FROM 00:00 to the end of TO, at most 100 years.\n"
    "\n",
    StationOperandHelp, DateOperandsHelp,
    "  --format FORMAT      text (default), csv (time,value,event) or json\n", CaseOptionsHelp,
    "\n"
    "Events: high, low, max flood, max ebb, min flood, min ebb,\n"
    "slack (flood to ebb), slack (ebb to flood).\n");
constexpr std::string_view Usage = UsageText.View();

int RunEvents(std::span<const std::string> args, OutputStream& out) {
  const std::vector<OptionRule> rules = PredictionOptionRules();
  const std::optional<RangeArguments> arguments = ReadRangeArguments(args, rules, Usage, out);
  if (!arguments) return ExitSuccess;
  const OutputFormat format = ReadFormatOption(arguments->read);
  const DateOperands dates = ReadRangeDates(*arguments);

  const RangeCase rangeCase(*arguments, dates);
  const CommandStation& station = rangeCase.station;
  RefuseOverflowingStation(station, "print");
  WriteCommandResults(
      station, rangeCase.range.start, ResultKind::Events, format, out,
      [&](ResultWriter& writer) { WriteEvents(rangeCase.range, station.units, writer); });
  return ExitSuccess;
}

}  // namespace

const CommandEntry& EventsCommand() {
  static const CommandEntry entry{"events", "STATION [FROM [TO]]",
                                  "high and low waters, or floods, ebbs and slack", Usage,
                                  RunEvents};
  return entry;
}

}  // namespace tide
