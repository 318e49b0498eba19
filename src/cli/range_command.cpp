#include "cli/range_command.hpp"

#include <array>
#include <utility>

#include "cli/command_arguments.hpp"

namespace tide {

std::optional<RangeArguments> ReadRangeArguments(std::span<const std::string> args,
                                                 std::span<const OptionRule> rules,
                                                 std::string_view usage, OutputStream& out) {
  std::optional<ReadArguments> read = ReadArgumentsOrHelp(args, rules, usage, out);
  if (!read) return std::nullopt;
  constexpr std::array<std::string_view, 3> names{"STATION", "FROM", "TO"};
  CheckOperandCount(*read, 2, 3, names);
  const CaseOptions options = ReadCaseOptions(*read);
  return RangeArguments{std::move(*read), options};
}

DateArguments ReadRangeDates(const RangeArguments& arguments) {
  return ReadDateArguments(std::span(arguments.read.operands).subspan(1));
}

RangeCase::RangeCase(const RangeArguments& arguments, const DateArguments& dates)
    : station(PrepareStation(arguments.read.operands[0], arguments.options)),
      range(SetUpDateRange(station, dates)) {}

}  // namespace tide
