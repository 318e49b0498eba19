#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/command_table.hpp"

namespace tide {

// The program with arguments: --help, --version or a command (events, hourly,
// at, stations, ...). Errors are one line on standard error naming the
// argument; the result is the exit status (0, 1 work failure, 2 usage error).
// A closed output pipe ends the command quietly with status 0.
int RunCommandLine(std::span<const std::string> args);

// One command alone, as `tidepred NAME args...` runs it: for a program of its
// own that carries a command (tidepred-graph), with the same error lines,
// statuses and quiet end on a closed pipe.
int RunOneCommand(const CommandEntry& command, std::span<const std::string> args);

}  // namespace tide
