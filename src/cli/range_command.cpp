/*
 * Takes a command over a range of days from its arguments to a ready model. ReadRangeArguments
 * comes first, ReadRangeDates parses FROM and TO from its result, and StationRange needs both.
 * Errors in the operands are rethrown with the words that were read as the station.
 */
#include "cli/range_command.hpp"

#include <array>
#include <utility>

#include "cli/command_arguments.hpp"
#include "cli/present_time.hpp"
#include "cli/station_operands.hpp"
#include "command_kit/command_errors.hpp"

namespace tide {

std::optional<RangeArguments> ReadRangeArguments(std::span<const std::string> args,
                                                 std::span<const OptionRule> rules,
                                                 std::string_view usage, OutputStream& out) {
  std::optional<ReadArguments> read = ReadArgumentsOrHelp(args, rules, usage, out);
  if (!read) return std::nullopt;
  StationOperands typed = SplitStationOperands(read->operands, StartsDayOperands);
  // "woods", "hole", "today" become "woods hole" and "today", so the station is one operand from
  // here on. Without station words the operands stay as typed for the count check.
  if (typed.stationWords > 0) {
    read->operands = std::move(typed.others);
    read->operands.insert(read->operands.begin(), typed.station);
  }
  constexpr std::array<std::string_view, 3> names{"STATION", "FROM", "TO"};
  try {
    CheckOperandCount(*read, 1, 3, names);
  } catch (const SyntaxError& e) {
    throw SyntaxError(WithStationRead(e.what(), typed.station, typed.stationWords));
  }
  // Must come before the return, which moves `read` away.
  const PredictionOptions options = ReadPredictionOptions(*read);
  return RangeArguments{std::move(*read), options, typed.stationWords};
}

DateOperands ReadRangeDates(const RangeArguments& arguments) {
  const std::vector<std::string>& operands = arguments.read.operands;
  try {
    return ReadDateOperands(std::span(operands).subspan(1));
  } catch (const UsageError& e) {
    throw UsageError(WithStationRead(e.what(), operands[0], arguments.stationWords), e.details);
  }
}

namespace {

DateArguments CheckedDates(const DateOperands& operands, const StationRecord& station,
                           void (*check)(const DateArguments&)) {
  // "Today" is resolved in the station's display clock, so the station must exist first.
  const DateArguments dates = ResolveDates(operands, DisplayToday(station.zone));
  if (check != nullptr) check(dates);
  return dates;
}

}  // namespace

// Members are initialised in their declared order, and each uses those before it: keep station,
// dates, range in that order.
StationRange::StationRange(const RangeArguments& arguments, const DateOperands& operands,
                           CommandOutput& output, void (*check)(const DateArguments&))
    : station(PrepareStation(arguments.read.operands[0], arguments.options, output)),
      dates(CheckedDates(operands, station, check)),
      range(SetUpDateRange(station, dates)) {}

}  // namespace tide
