#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/command_table.hpp"
#include "command_kit/output_sink.hpp"

namespace tide {

// The program with arguments: --help, --version or one of `commands` (events,
// hourly, at, stations, ...). Results go to `results`; the commands' messages
// and the errors, one line each naming the argument, to `messages`, where a
// failed write is let pass (it must not turn a done work into a failure).
// The result is the exit status (0, 1 work failure, 2 usage error). A closed
// output pipe ends the command quietly with status 0. It sets no signal and
// writes to no descriptor of its own, so that a caller may run commands into
// memory from any thread as far as the commands themselves keep to theirs.
int RunCommandLine(std::span<const std::string> args, std::span<const CommandEntry> commands,
                   OutputSink& results, OutputSink& messages);

// The same on standard output and standard error, with SIGPIPE ignored so
// that a reader that goes away is a closed pipe rather than the end.
int RunCommandLine(std::span<const std::string> args, std::span<const CommandEntry> commands);

// What a served command's run tells: its exit status, its error line
// (without the program's and command's names) when it failed, and whether it
// failed because STATION named no station.
struct ServedRun {
  int status = 0;
  std::string error;
  bool unknownStation = false;
};

// One command as a server runs it for a request: into the two sinks, with
// its error line in `messages` as the command line writes it, and STATION
// taken as a catalogue id or words only, never as a file of this machine.
ServedRun RunServedCommand(const CommandEntry& command, std::span<const std::string> args,
                           OutputSink& results, OutputSink& messages);

// One command alone, as `tidepred NAME args...` runs it, on standard output
// and standard error: for a program of its own that carries a command
// (tidepred-graph), with the same error lines, statuses and quiet end on a
// closed pipe.
int RunOneCommand(const CommandEntry& command, std::span<const std::string> args);

}  // namespace tide
