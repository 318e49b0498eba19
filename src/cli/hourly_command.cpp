// tidepred hourly STATION [FROM [TO]] [--step DURATION]: the station's model's
// values each hour (for a station of the 37, the hourly table's for the case
// of each hour's UTC year), or at another step.
#include <array>
#include <cstdint>
#include <memory>

#include "cli/command_arguments.hpp"
#include "cli/command_results.hpp"
#include "cli/command_table.hpp"
#include "cli/duration_argument.hpp"
#include "cli/format_option.hpp"
#include "cli/prediction_help.hpp"
#include "cli/range_command.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/joined_text.hpp"
#include "command_kit/number_argument.hpp"

namespace tide {

namespace {

constexpr auto UsageText = JoinText(
    "Usage: tidepred hourly STATION [FROM [TO]] [--step DURATION] [options]\n"
    "\n"
    "Heights (or currents) every hour, or every --step, from FROM 00:00\n"
    "to the end of TO, at most 100 years.\n"
    "\n",
    StationOperandHelp, DateOperandsHelp,
    "  --step DURATION      the interval, from one minute to 24 hours, in whole\n"
    "                       seconds: 10m, 30min, 1h, 1h30m, 90s, 0:10, or hours\n"
    "                       (0.5); default 1h\n"
    "  -f, --format FORMAT  text (default), csv (time,value), json, or html\n"
    "                       (the text table as an HTML table)\n",
    PredictionOptionsHelp);
constexpr std::string_view Usage = UsageText.View();

constexpr std::int64_t MinimumStepSeconds = 60;
constexpr std::int64_t MaximumStepSeconds = 24 * 3600;

// Gives the step in seconds, 3600 when --step is left out. ReadDurationSeconds refuses text that
// is no duration; the range is checked here.
std::int64_t ReadStep(const ReadArguments& read) {
  const std::optional<std::string> text = read.Value("step");
  if (!text) return 3600;
  const std::int64_t step = ReadDurationSeconds(*text, "--step");
  // Both bounds are accepted: 60 and 86400 pass, while 0.01 hours, which is 36 seconds, is
  // refused. The lower bound also keeps zero out of WriteValues, whose loop would never reach the
  // end with it.
  if (step < MinimumStepSeconds || step > MaximumStepSeconds) {
    throw UsageError("--step '" + *text + "' is not from one minute to 24 hours");
  }
  return step;
}

void WriteValues(const DateRangeModel& range, std::int64_t stepSeconds, const ValueUnits& units,
                 ResultWriter& writer) {
  // The model takes the step in hours, so 600 seconds become 1/6. The series is made once for the
  // whole range and then asked for each instant in turn.
  const std::unique_ptr<ValueSeries> values =
      range.model->ValuesEvery(static_cast<double>(stepSeconds) / 3600);
  // The break is the only way out. The end is exclusive: a range of 24 hours at 3600 seconds gives
  // k = 0 to 23, and the 24th hour belongs to the next day. With a step of 7 hours the rows fall
  // at 0, 7, 14 and 21.
  for (std::int64_t k = 0;; ++k) {
    // Counted from the start in whole seconds, so that no rounding accumulates.
    const UtcHours t = range.begin + UtcHours(static_cast<double>(k * stepSeconds) / 3600);
    if (t >= range.end) break;
    const UtcInstant instant = range.At(t);
    // Rate and acceleration stay 0 and the event empty, since this command lists results of kind
    // Values.
    writer.Row(ResultRow{instant, units.Value(values->At(ModelHours(instant))), 0, 0, {}});
  }
}

// The format, step and dates are read before the StationRange is built, so a bad option is refused
// before any work on the station.
int RunHourly(std::span<const std::string> args, CommandOutput& output) {
  OutputStream& out = output.results;
  constexpr std::array<OptionRule, 1> own{{{"step", true}}};
  const std::vector<OptionRule> rules = PredictionOptionRules(own);
  const std::optional<RangeArguments> arguments = ReadRangeArguments(args, rules, Usage, out);
  if (!arguments) return ExitSuccess;
  // No ics here: an iCalendar file holds events, and these rows have none. Asking for it gives the
  // UsageError of ReadFormatOption.
  const OutputFormat format = ReadFormatOption(arguments->read, FormatsBeyond{false, true});
  const std::int64_t step = ReadStep(arguments->read);
  const DateOperands dates = ReadRangeDates(*arguments);

  const StationRange stationRange(*arguments, dates, output);
  const StationRecord& station = stationRange.station;
  RefuseOverflowingStation(station, "print");
  // The last argument says that the times do not all fall on whole minutes from the start. A step
  // of 90 seconds leaves 30 and gives true, since its rows come at 0:00:00, 0:01:30 and 0:03:00;
  // 600 leaves 0 and gives false.
  WriteCommandResults(
      station, stationRange.range.start, ResultKind::Values, format, out,
      [&](ResultWriter& writer) { WriteValues(stationRange.range, step, station.units, writer); },
      step % 60 != 0);
  return ExitSuccess;
}

}  // namespace

const CommandEntry& HourlyCommand() {
  static const CommandEntry entry{"hourly", "STATION [FROM [TO]]",
                                  "heights or currents every hour (or --step)", Usage, RunHourly};
  return entry;
}

}  // namespace tide
