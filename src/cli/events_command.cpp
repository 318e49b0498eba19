// tidepred events STATION [FROM [TO]]: every turning point of the station's
// model (for a station of the 37, those the highs-and-lows product prints for
// the case of its UTC year, and the close pairs its walk passes over), with
// their kind, and for currents the slack water between them; with --with, the sun's and the moon's
// events among them, with --mark the crossings of a level.
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_arguments.hpp"
#include "cli/command_results.hpp"
#include "cli/command_table.hpp"
#include "cli/event_listing.hpp"
#include "cli/format_option.hpp"
#include "cli/prediction_help.hpp"
#include "cli/range_command.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/joined_text.hpp"
#include "command_kit/number_argument.hpp"
#include "tables/sky_rows.hpp"

namespace tide {

namespace {

constexpr auto UsageText = JoinText(
    "Usage: tidepred events STATION [FROM [TO]] [options]\n"
    "\n"
    "High and low waters; for a current station maximum floods and ebbs and\n"
    "slack water, from FROM 00:00 to the end of TO, at most 100 years.\n"
    "\n",
    StationOperandHelp, DateOperandsHelp,
    "  -f, --format FORMAT  text (default), csv (time,value,event), json, ics (an\n"
    "                       iCalendar file, one event each, UTC times) or html\n"
    "                       (the text table as an HTML table)\n",
    "  --with sun,moon      also sunrise and sunset, moonrise, moonset and the\n"
    "                       moon's phases at the station (sun, moon or both)\n"
    "  --mark LEVEL         also each time the water (or the current) passes\n"
    "                       LEVEL, in the output's units and datum\n",
    PredictionOptionsHelp,
    "\n"
    "Events: high, low, max flood, max ebb, min flood, min ebb,\n"
    "slack (flood to ebb), slack (ebb to flood); with --with sunrise, sunset,\n"
    "moonrise, moonset, new moon, first quarter, full moon, last quarter,\n"
    "which have no value; with --mark mark rising, mark falling.\n");
constexpr std::string_view Usage = UsageText.View();

// Without --with the result is a default SkyChoice. ReadSkyChoice returns its refusal as text
// rather than throwing, so it becomes a UsageError here, like the other option errors.
SkyChoice ReadWithOption(const ReadArguments& read) {
  const std::optional<std::string> text = read.Value("with");
  if (!text) return {};
  const std::variant<SkyChoice, std::string> choice = ReadSkyChoice(*text);
  if (const std::string* refusal = std::get_if<std::string>(&choice)) throw UsageError(*refusal);
  return std::get<SkyChoice>(choice);
}

// The sun's and the moon's events over the range, at the station's place.
std::vector<TimedSkyEvent> SkyEventsOf(const SkyChoice& choice, const StationRecord& station,
                                       const DateRangeModel& range) {
  // Tested before the position, so a station without coordinates can still be listed when no sky
  // events are asked for.
  if (!choice.Any()) return {};
  const ResolvedStation& resolved = station.station;
  if (!resolved.latitude || !resolved.longitude) {
    throw UsageError(
        "--with needs the station's position, which a station file does not give "
        "(its catalogue id does)");
  }
  return SkyEventsBetween(choice, {*resolved.latitude, *resolved.longitude}, range.Begin(),
                          range.End());
}

// Reads and checks the options and dates first and only then builds the StationRange, so a
// mistyped --format, --with or --mark is refused before any work on the station. The sky and mark
// rows are collected next, and WriteCommandResults comes last with a callback that writes the
// rows.
int RunEvents(std::span<const std::string> args, CommandOutput& output) {
  OutputStream& out = output.results;
  constexpr std::array<OptionRule, 2> own{{{"mark", true}, {"with", true}}};
  const std::vector<OptionRule> rules = PredictionOptionRules(own);
  const std::optional<RangeArguments> arguments = ReadRangeArguments(args, rules, Usage, out);
  // An empty result means there is nothing left to list, and the command ends with success.
  if (!arguments) return ExitSuccess;
  // Both extra formats are allowed: each event has its own instant and word, which an iCalendar
  // entry needs.
  const OutputFormat format = ReadFormatOption(arguments->read, FormatsBeyond{true, true});
  const SkyChoice withSky = ReadWithOption(arguments->read);
  const std::optional<std::string> markText = arguments->read.Value("mark");
  // Kept optional rather than defaulting to 0, because --mark 0 is a level like any other and must
  // list its crossings.
  const std::optional<double> mark =
      markText ? std::optional<double>(ReadNumberArgument(*markText, "--mark")) : std::nullopt;
  const DateOperands dates = ReadRangeDates(*arguments);

  const StationRange stationRange(*arguments, dates, output);
  const StationRecord& station = stationRange.station;
  RefuseOverflowingStation(station, "print");
  // Built before WriteCommandResults is called, so the UsageError for a missing position comes
  // before any row. The sky list goes in ahead of the mark list, and the stable sort in
  // WriteEvents therefore puts a sunrise before a crossing at the same instant.
  std::vector<std::vector<ListedEvent>> extra{
      SkyRows(SkyEventsOf(withSky, station, stationRange.range))};
  // The level is passed on as typed, in the output's units and datum; MarkRows converts it to the
  // model's.
  if (mark) extra.push_back(MarkRows(stationRange.range, station.units, *mark));
  // The callback captures by reference, so stationRange and extra must outlive this call, as they
  // do here.
  WriteCommandResults(
      station, stationRange.range.start, ResultKind::Events, format, out,
      [&](ResultWriter& writer) { WriteEvents(stationRange.range, station.units, extra, writer); });
  return ExitSuccess;
}

}  // namespace

const CommandEntry& EventsCommand() {
  // Built on the first call and kept for the life of the program, so callers may hold the
  // reference. Usage views the constexpr UsageText, which lives as long.
  static const CommandEntry entry{"events", "STATION [FROM [TO]]",
                                  "high and low waters, or floods, ebbs and slack", Usage,
                                  RunEvents};
  return entry;
}

}  // namespace tide
