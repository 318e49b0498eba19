#pragma once

#include <span>
#include <string>
#include <string_view>

#include "command_kit/command_registry.hpp"
#include "command_kit/output_stream.hpp"

namespace tide {

// Where a command writes: its results (standard output, or memory) and its
// messages (standard error, or memory): the station its words chose, how many
// matches a list left out. Its error lines go to `messages` too.
struct CommandOutput {
  OutputStream& results;
  OutputStream& messages;
  // STATION may name catalogue stations only, never a file of this machine:
  // set by a server, whose requests come from outside.
  bool catalogueOnly = false;
};

// A command runs with the arguments after its name and writes to `output`; it
// returns its exit status, or throws UsageError / WorkFailure.
using CommandRunner = int (*)(std::span<const std::string> args, CommandOutput& output);

// A tidepred command: its name, operands, one-line summary and --help.
using CommandEntry = RegisteredCommand<CommandRunner>;

// The commands of `tidepred COMMAND ...`, in the order --help lists them.
// Their `graph` answers that the build has no pictures; a build with them
// runs the drawing in its place (CommandsWithGraph, graph_command).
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
