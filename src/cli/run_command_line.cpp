#include "cli/run_command_line.hpp"

#include <unistd.h>

#include <csignal>
#include <exception>

#include "catalogue/station_rows.hpp"
#include "cli/program_usage.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/error_line.hpp"
#include "command_kit/fitted_line.hpp"
#include "command_kit/output_stream.hpp"
#include "core/program_version.hpp"

namespace tide {

namespace {

// Messages are for the person watching: a standard error that is closed or
// full loses them, as a terminal that went away would, and the work's
// status stays what the work gave.
class LenientSink final : public OutputSink {
 public:
  explicit LenientSink(OutputSink& sink) : sink_(sink) {}
  void Put(std::string_view bytes) override {
    try {
      sink_.Put(bytes);
    } catch (const OutputClosed&) {
    } catch (const WorkFailure&) {
    }
  }
  bool IsTerminal() const override { return sink_.IsTerminal(); }

 private:
  OutputSink& sink_;
};

void PrintError(OutputStream& messages, std::string_view prefix, std::string_view message) {
  messages.Write(std::string(prefix) + ": " + OneLine(message) + "\n");
}

// Says a failure in one line under `prefix`, and keeps that line (without
// the prefix) in `report` when there is one. The words the message quotes as
// typed (`quoted`) are shortened where they would make the line longer than
// a terminal's; a served run's report, which no terminal shows, keeps them.
void Fail(CommandOutput& output, ServedRun* report, std::string_view prefix,
          const std::string& message, std::string_view quoted = {}) {
  output.messages.Write(std::string(prefix) + ": " +
                        FittedLine(prefix, message, quoted, TerminalColumns) + "\n");
  if (report != nullptr) report->error = OneLine(message);
}

// Errors are caught here, so that each is one line under the command's name.
// `report`, when given, is told the line and whether STATION named no station.
int RunCommand(const CommandEntry& command, std::span<const std::string> args,
               CommandOutput& output, ServedRun* report = nullptr) {
  const std::string prefix = "tidepred " + std::string(command.name);
  try {
    const int status = command.run(args, output);
    output.results.Flush();
    return status;
  } catch (const UnknownStation& error) {
    if (report != nullptr) report->unknownStation = true;
    Fail(output, report, prefix, error.what());
    return ExitUsageError;
  } catch (const SyntaxError& error) {
    Fail(output, report, prefix, std::string(error.what()) + "; see '" + prefix + " --help'");
    return ExitUsageError;
  } catch (const UsageError& error) {
    Fail(output, report, prefix, error.what(), error.quoted);
    output.messages.Write(error.details);
    return ExitUsageError;
  } catch (const WorkFailure& error) {
    Fail(output, report, prefix, error.what());
    return ExitWorkFailure;
  }
}

int Dispatch(std::span<const std::string> args, std::span<const CommandEntry> commands,
             CommandOutput& output) {
  const std::string& first = args[0];
  if (first == "--help" || first == "-h") {
    if (args.size() > 1) {
      PrintError(output.messages, "tidepred", "--help takes no arguments; see 'tidepred --help'");
      return ExitUsageError;
    }
    output.results.Write(ProgramUsage(commands));
    output.results.Flush();
    return ExitSuccess;
  }
  if (first == "--version") {
    output.results.Write("tidepred " + std::string(ProgramVersion) + "\n");
    output.results.Flush();
    return ExitSuccess;
  }
  if (const CommandEntry* command = FindRegistered(commands, first))
    return RunCommand(*command, args.subspan(1), output);
  if (!first.empty() && first[0] == '-') {
    PrintError(output.messages, "tidepred",
               "unknown option '" + first + "'; see 'tidepred --help'");
  } else {
    PrintError(output.messages, "tidepred",
               "unknown command '" + first + "'; see 'tidepred --help'");
  }
  return ExitUsageError;
}

// A reader that goes away makes a write fail with EPIPE, which ends quietly.
template <typename Work>
int RunGuarded(OutputSink& results, OutputSink& messages, Work work, bool catalogueOnly = false,
               ServedRun* report = nullptr) {
  LenientSink lenient(messages);
  OutputStream messageStream(lenient);
  OutputStream resultStream(results);
  CommandOutput output{resultStream, messageStream, catalogueOnly};
  int status = ExitSuccess;
  try {
    // A command's results are flushed when it succeeds; those of a failed
    // one stay unwritten.
    status = work(output);
  } catch (const OutputClosed&) {
    status = ExitSuccess;
  } catch (const std::exception& error) {
    // Anything else that failed (memory, a folder that cannot be read) is a
    // failure of the work too, said in one line.
    PrintError(messageStream, "tidepred", error.what());
    if (report != nullptr) report->error = OneLine(error.what());
    status = ExitWorkFailure;
  }
  messageStream.Flush();
  return status;
}

template <typename Work>
int RunOnStandardStreams(Work work) {
  std::signal(SIGPIPE, SIG_IGN);
  DescriptorOutput results(STDOUT_FILENO);
  DescriptorOutput messages(STDERR_FILENO);
  return RunGuarded(results, messages, work);
}

}  // namespace

int RunCommandLine(std::span<const std::string> args, std::span<const CommandEntry> commands,
                   OutputSink& results, OutputSink& messages) {
  if (args.empty()) return ExitUsageError;
  return RunGuarded(results, messages,
                    [&](CommandOutput& output) { return Dispatch(args, commands, output); });
}

int RunCommandLine(std::span<const std::string> args, std::span<const CommandEntry> commands) {
  if (args.empty()) return ExitUsageError;
  return RunOnStandardStreams(
      [&](CommandOutput& output) { return Dispatch(args, commands, output); });
}

ServedRun RunServedCommand(const CommandEntry& command, std::span<const std::string> args,
                           OutputSink& results, OutputSink& messages) {
  ServedRun run;
  run.status = RunGuarded(
      results, messages,
      [&](CommandOutput& output) { return RunCommand(command, args, output, &run); }, true, &run);
  return run;
}

int RunOneCommand(const CommandEntry& command, std::span<const std::string> args) {
  return RunOnStandardStreams(
      [&](CommandOutput& output) { return RunCommand(command, args, output); });
}

}  // namespace tide
