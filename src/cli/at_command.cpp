// tidepred at STATION DATETIME...: value, rate and acceleration at each time,
// as the given-times product computes them for a case from the first date to
// the last.
#include <algorithm>
#include <array>

#include "cli/command_arguments.hpp"
#include "cli/command_errors.hpp"
#include "cli/command_results.hpp"
#include "cli/command_station.hpp"
#include "cli/command_table.hpp"
#include "cli/date_argument.hpp"
#include "cli/format_option.hpp"
#include "cli/joined_text.hpp"
#include "cli/prediction_case.hpp"
#include "cli/prediction_help.hpp"
#include "engine/given_time_entry.hpp"

namespace tide {

namespace {

constexpr auto UsageText = JoinText(
    "Usage: tidepred at STATION DATETIME... [options]\n"
    "\n"
    "The height (or current), its rate per hour and its acceleration per hour\n"
    "squared at each DATETIME, in the order given.\n"
    "\n",
    StationOperandHelp,
    "  DATETIME             YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS (a blank may\n"
    "                       stand for the T); all within 100 years\n"
    "  --format FORMAT      text (default), csv (time,value,rate,acceleration)\n"
    "                       or json\n",
    CaseOptionsHelp);
constexpr std::string_view Usage = UsageText.View();

std::vector<CivilTime> ReadTimes(std::span<const std::string> operands) {
  std::vector<CivilTime> times;
  for (const std::string& operand : operands) {
    times.push_back(ReadDateTimeArgument(operand, "DATETIME"));
  }
  return times;
}

// Station-time seconds of each reading.
std::vector<EpochSeconds> ToStationTime(const std::vector<CivilTime>& readings,
                                        std::span<const std::string> operands,
                                        const DisplayZone& zone) {
  std::vector<EpochSeconds> seconds;
  for (std::size_t i = 0; i < readings.size(); ++i) {
    seconds.push_back(zone.Read(readings[i], "DATETIME '" + operands[i] + "'"));
  }
  return seconds;
}

// Hours since the case's start, as the given-times product reads an entry.
HoursSinceStart CaseHours(EpochSeconds seconds, const PredictionCase& prediction) {
  const CivilTime reading = CivilFromSeconds(seconds);
  GivenTimeEntry entry;
  entry.day = DayNumberOf(reading.date);
  entry.hour = reading.hour;
  entry.minutes = reading.minute + reading.second / 60.0;
  return GivenTimeSinceStart(entry, prediction.Span().startDay);
}

// Value, rate and acceleration at each time, in the order given.
void WriteDerivatives(std::span<const EpochSeconds> seconds, const PredictionCase& prediction,
                      double factor, ResultWriter& writer) {
  for (const EpochSeconds s : seconds) {
    const HoursSinceStart t = CaseHours(s, prediction);
    const Prediction p = prediction.At(t);
    writer.Row(ResultRow{t, p.height * factor, p.rate * factor, p.acceleration * factor, {}});
  }
}

int RunAt(std::span<const std::string> args, OutputStream& out) {
  const std::vector<OptionRule> rules = PredictionOptionRules();
  const std::optional<ReadArguments> given = ReadArgumentsOrHelp(args, rules, Usage, out);
  if (!given) return ExitSuccess;
  const ReadArguments& read = *given;
  constexpr std::array<std::string_view, 2> names{"STATION", "DATETIME"};
  CheckOperandCount(read, 2, read.operands.size(), names);
  const CaseOptions options = ReadCaseOptions(read);
  const OutputFormat format = ReadFormatOption(read);
  const std::span<const std::string> operands = std::span(read.operands).subspan(1);
  const std::vector<CivilTime> readings = ReadTimes(operands);

  const CommandStation station = PrepareStation(read.operands[0], options);
  RefuseOverflowingStation(station, "print");
  const std::vector<EpochSeconds> seconds = ToStationTime(readings, operands, station.zone);
  const auto [first, last] = std::minmax_element(seconds.begin(), seconds.end());
  CheckDateSpan(CivilFromDays(DayOfSeconds(*first)), CivilFromDays(DayOfSeconds(*last)),
                "the first DATETIME", "the last");
  const PredictionCase prediction(station.station.data, DayOfSeconds(*first), DayOfSeconds(*last));
  WriteCommandResults(station, prediction.Start(), ResultKind::Derivatives, format, out,
                      [&](ResultWriter& writer) {
                        WriteDerivatives(seconds, prediction, station.units.factor, writer);
                      });
  return ExitSuccess;
}

}  // namespace

const CommandEntry& AtCommand() {
  static const CommandEntry entry{"at", "STATION DATETIME...",
                                  "value, rate and acceleration at each time", Usage, RunAt};
  return entry;
}

}  // namespace tide
