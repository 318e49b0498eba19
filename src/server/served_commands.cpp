/*
 * Picks the command table that fits the build and runs one command from it with its output caught
 * in memory. RunServedCall reports failures, an unknown name included, through the CommandAnswer.
 */
#include "server/served_commands.hpp"

#include "cli/run_command_line.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/output_sink.hpp"
#include "core/graphics_build.hpp"
#if TIDE_GRAPHICS_BUILT
#include "graph_command/graph_commands.hpp"
#endif

namespace tide {

std::span<const CommandEntry> ServedCommands() {
#if TIDE_GRAPHICS_BUILT
  return CommandsWithGraph();
#else
  return Commands();
#endif
}

CommandAnswer RunServedCall(const CommandCall& call) {
  CommandAnswer answer;
  const CommandEntry* command = FindRegistered(ServedCommands(), call.command);
  if (command == nullptr) {
    answer.exitStatus = ExitUsageError;
    answer.error = "this server has no command '" + call.command + "'";
    return answer;
  }
  MemoryOutput results;
  // The command needs somewhere to write its messages, but they are not passed on.
  MemoryOutput messages;
  const ServedRun run = RunServedCommand(*command, call.args, results, messages);
  answer.exitStatus = run.status;
  answer.unknownStation = run.unknownStation;
  // Output is taken over only on success, so a failed run hands on no partial result.
  if (run.status == ExitSuccess) {
    answer.output = results.Bytes();
  } else {
    answer.error = run.error;
  }
  return answer;
}

}  // namespace tide
