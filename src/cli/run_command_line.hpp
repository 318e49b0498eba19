#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tide {

// The program with arguments: --help, --version or a command (events, hourly,
// at, stations, ...). Errors are one line on standard error naming the
// argument; the result is the exit status (0, 1 work failure, 2 usage error).
// A closed output pipe ends the command quietly with status 0.
int RunCommandLine(std::span<const std::string> args);

}  // namespace tide
