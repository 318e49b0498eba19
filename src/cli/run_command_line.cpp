#include "cli/run_command_line.hpp"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>

#include "cli/command_table.hpp"
#include "cli/program_usage.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/error_line.hpp"
#include "command_kit/output_stream.hpp"
#include "core/program_version.hpp"

namespace tide {

namespace {

void PrintError(std::string_view prefix, std::string_view message) {
  const std::string line = std::string(prefix) + ": " + OneLine(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

int WriteOut(std::string_view text) {
  OutputStream out(STDOUT_FILENO);
  out.Write(text);
  out.Flush();
  return ExitSuccess;
}

// Errors are caught here, so that each is one line under the command's name.
int RunCommand(const CommandEntry& command, std::span<const std::string> args) {
  const std::string prefix = "tidepred " + std::string(command.name);
  OutputStream out(STDOUT_FILENO);
  try {
    const int status = command.run(args, out);
    out.Flush();
    return status;
  } catch (const SyntaxError& error) {
    PrintError(prefix, std::string(error.what()) + "; see '" + prefix + " --help'");
    return ExitUsageError;
  } catch (const UsageError& error) {
    PrintError(prefix, error.what());
    std::fwrite(error.details.data(), 1, error.details.size(), stderr);
    return ExitUsageError;
  } catch (const WorkFailure& error) {
    PrintError(prefix, error.what());
    return ExitWorkFailure;
  }
}

int Dispatch(std::span<const std::string> args) {
  const std::string& first = args[0];
  if (first == "--help" || first == "-h") {
    if (args.size() > 1) {
      PrintError("tidepred", "--help takes no arguments; see 'tidepred --help'");
      return ExitUsageError;
    }
    return WriteOut(ProgramUsage());
  }
  if (first == "--version") return WriteOut("tidepred " + std::string(ProgramVersion) + "\n");
  if (const CommandEntry* command = FindRegistered(Commands(), first))
    return RunCommand(*command, args.subspan(1));
  if (!first.empty() && first[0] == '-') {
    PrintError("tidepred", "unknown option '" + first + "'; see 'tidepred --help'");
  } else {
    PrintError("tidepred", "unknown command '" + first + "'; see 'tidepred --help'");
  }
  return ExitUsageError;
}

// A reader that goes away makes a write fail with EPIPE, which ends quietly.
template <typename Work>
int RunGuarded(Work work) {
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return work();
  } catch (const OutputClosed&) {
    return ExitSuccess;
  } catch (const std::exception& error) {
    // Anything else that failed (memory, a folder that cannot be read) is a
    // failure of the work too, said in one line.
    PrintError("tidepred", error.what());
    return ExitWorkFailure;
  }
}

}  // namespace

int RunCommandLine(std::span<const std::string> args) {
  if (args.empty()) return ExitUsageError;
  return RunGuarded([args] { return Dispatch(args); });
}

int RunOneCommand(const CommandEntry& command, std::span<const std::string> args) {
  return RunGuarded([&command, args] { return RunCommand(command, args); });
}

}  // namespace tide
