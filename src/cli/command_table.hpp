#pragma once

#include <span>
#include <string>
#include <string_view>

#include "command_kit/output_stream.hpp"

namespace tide {

// A command runs with the arguments after its name and writes its results to
// `out`; it returns its exit status, or throws UsageError / WorkFailure.
using CommandRunner = int (*)(std::span<const std::string> args, OutputStream& out);

struct CommandEntry {
  std::string_view name;
  std::string_view synopsis;  // operands, for the program's usage
  std::string_view summary;   // one line
  std::string_view usage;     // the command's --help
  CommandRunner run = nullptr;
};

// The commands of `tidepred COMMAND ...`, in the order --help lists them.
std::span<const CommandEntry> Commands();

// Each command's entry, defined next to the command.
const CommandEntry& EventsCommand();
const CommandEntry& HourlyCommand();
const CommandEntry& AtCommand();
const CommandEntry& NowCommand();
const CommandEntry& CalendarCommand();
const CommandEntry& AboutCommand();
const CommandEntry& GraphCommand();
const CommandEntry& StationsCommand();

}  // namespace tide
