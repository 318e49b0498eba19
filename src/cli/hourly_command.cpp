// tidepred hourly STATION FROM [TO] [--step HOURS]: the values of the hourly
// table for the case of each hour's UTC year, or at another step.
#include <array>
#include <cmath>

#include "cli/command_arguments.hpp"
#include "cli/command_errors.hpp"
#include "cli/command_results.hpp"
#include "cli/command_table.hpp"
#include "cli/format_option.hpp"
#include "cli/joined_text.hpp"
#include "cli/number_argument.hpp"
#include "cli/prediction_help.hpp"
#include "cli/range_command.hpp"

namespace tide {

namespace {

constexpr auto UsageText = JoinText(
    "Usage: tidepred hourly STATION FROM [TO] [--step HOURS] [options]\n"
    "\n"
    "Heights (or currents) every hour, or every --step hours, from FROM 00:00\n"
    "to the end of TO (default: FROM).\n"
    "\n",
    StationOperandHelp,
    "  FROM, TO             dates YYYY-MM-DD (or YYYY/MM/DD), within 100 years\n"
    "  --step HOURS         the interval, from one minute (0.0167) to 24 hours;\n"
    "                       default 1\n"
    "  --format FORMAT      text (default), csv (time,value) or json\n",
    CaseOptionsHelp);
constexpr std::string_view Usage = UsageText.View();

constexpr double MinimumStep = 1.0 / 60;
constexpr double MaximumStep = 24;

double ReadStep(const ReadArguments& read) {
  const std::optional<std::string> text = read.Value("step");
  if (!text) return 1;
  const double step = ReadNumberArgument(*text, "--step");
  // A hair of rounding in a typed 1/60 must not refuse it.
  if (!(step >= MinimumStep * (1 - 1e-3)) || step > MaximumStep) {
    throw UsageError("--step '" + *text + "' is not from one minute (0.0167) to 24 hours");
  }
  return step;
}

void WriteValues(const DateRangeCase& range, double step, double factor, ResultWriter& writer) {
  for (std::int64_t k = 0;; ++k) {
    // Counted from the start, not added up, so that no rounding accumulates.
    const HoursSinceStart t = range.begin + static_cast<double>(k) * step;
    if (t >= range.end) break;
    writer.Row(ResultRow{t, range.model->ValueAt(range.ModelTime(t)) * factor, 0, 0, {}});
  }
}

int RunHourly(std::span<const std::string> args, OutputStream& out) {
  constexpr std::array<OptionRule, 1> own{{{"step", true}}};
  const std::vector<OptionRule> rules = PredictionOptionRules(own);
  const std::optional<RangeArguments> arguments = ReadRangeArguments(args, rules, Usage, out);
  if (!arguments) return ExitSuccess;
  const OutputFormat format = ReadFormatOption(arguments->read);
  const double step = ReadStep(arguments->read);
  const DateArguments dates = ReadRangeDates(*arguments);

  const RangeCase rangeCase(*arguments, dates);
  const CommandStation& station = rangeCase.station;
  WriteCommandResults(station, rangeCase.range.start, ResultKind::Values, format, out,
                      [&](ResultWriter& writer) {
                        WriteValues(rangeCase.range, step, station.units.factor, writer);
                      });
  return ExitSuccess;
}

}  // namespace

const CommandEntry& HourlyCommand() {
  static const CommandEntry entry{"hourly", "STATION FROM [TO]",
                                  "heights or currents every hour (or --step HOURS)", Usage,
                                  RunHourly};
  return entry;
}

}  // namespace tide
