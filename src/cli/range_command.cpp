#include "cli/range_command.hpp"

#include <array>
#include <utility>

#include "cli/command_arguments.hpp"
#include "cli/present_time.hpp"

namespace tide {

std::optional<RangeArguments> ReadRangeArguments(std::span<const std::string> args,
                                                 std::span<const OptionRule> rules,
                                                 std::string_view usage, OutputStream& out) {
  std::optional<ReadArguments> read = ReadArgumentsOrHelp(args, rules, usage, out);
  if (!read) return std::nullopt;
  constexpr std::array<std::string_view, 3> names{"STATION", "FROM", "TO"};
  CheckOperandCount(*read, 1, 3, names);
  const PredictionOptions options = ReadPredictionOptions(*read);
  return RangeArguments{std::move(*read), options};
}

DateOperands ReadRangeDates(const RangeArguments& arguments) {
  return ReadDateOperands(std::span(arguments.read.operands).subspan(1));
}

namespace {

DateArguments CheckedDates(const DateOperands& operands, const StationRecord& station,
                           void (*check)(const DateArguments&)) {
  const DateArguments dates = ResolveDates(operands, DisplayToday(station.zone));
  if (check != nullptr) check(dates);
  return dates;
}

}  // namespace

StationRange::StationRange(const RangeArguments& arguments, const DateOperands& operands,
                           OutputStream& messages, void (*check)(const DateArguments&))
    : station(PrepareStation(arguments.read.operands[0], arguments.options, messages)),
      dates(CheckedDates(operands, station, check)),
      range(SetUpDateRange(station, dates)) {}

}  // namespace tide
