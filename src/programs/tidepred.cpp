// Program entry: with arguments, the command line; without, the dialog in the
// front end that suits standard input.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalogue/installed_stations.hpp"
#include "cli/run_command_line.hpp"
#include "console/clock.hpp"
#include "console/console.hpp"
#include "console/front_end.hpp"
#include "console/keyboard.hpp"
#include "console/output_channel.hpp"
#include "console/printer.hpp"
#include "console/screen.hpp"
#include "dialog/program.hpp"
#include "dialog/run_program.hpp"
#include "server/serve_command.hpp"

namespace {

constexpr int kExitNormal = 0;
constexpr int kExitFatal = 1;
constexpr int kExitInputEnded = 3;
constexpr int kExitRefusedSetting = 2;

// As the commands end: a reader of the screens that went away ends the
// dialog quietly; any other failed write is one line and status 1.
int ScreensWritten(const tide::FrontEnd& frontEnd, int status) {
  const int error = frontEnd.OutputError();
  if (error == 0 || error == EPIPE) return status;
  std::fprintf(stderr, "tidepred: cannot write the screens: %s\n", std::strerror(error));
  return kExitFatal;
}

int RunDialog() {
  for (const std::optional<std::string>& problem :
       {tide::PrinterSettingProblem(std::getenv("TIDE_PRINTER")),
        tide::PatienceSettingProblem(std::getenv("TIDE_PRINTER_TIMEOUT")),
        tide::DateSettingProblem(std::getenv("TIDE_DATE"))}) {
    if (!problem) continue;
    std::fprintf(stderr, "tidepred: %s\n", problem->c_str());
    return kExitRefusedSetting;
  }
  // A reader of the screens that goes away makes a write fail with EPIPE
  // instead of killing the program.
  std::signal(SIGPIPE, SIG_IGN);
  tide::Screen screen;
  tide::OutputChannel out{screen};
  const std::unique_ptr<tide::PrinterSink> sink = tide::OpenPrinterSink(
      std::getenv("TIDE_PRINTER"), tide::PrinterPatience(std::getenv("TIDE_PRINTER_TIMEOUT")));
  tide::Printer printer{*sink};
  tide::OutputChannel printOut{printer};
  const std::unique_ptr<tide::FrontEnd> frontEnd =
      isatty(STDIN_FILENO) ? tide::MakeTerminalFrontEnd(screen)
                           : tide::MakeScriptFrontEnd(screen, stdin, stdout);
  // While the printer is slow to take its output, the screen and keys live on.
  sink->WaitWith(frontEnd.get());
  tide::Console console{screen,        out,       printer,
                        printOut,      *frontEnd, tide::BuildHeadingDate(std::getenv("TIDE_DATE")),
                        frontEnd.get()};
  tide::Program program;
  program.folders.installed = tide::InstalledStationsFolder().value_or("").string();
  try {
    std::vector<std::string> lastWords;
    const int status = tide::RunProgram(program, console, lastWords);
    frontEnd->Finish(status == kExitNormal ? tide::EndKind::Normal : tide::EndKind::Fatal);
    // After the terminal is back: the failure in plain words.
    for (const std::string& line : lastWords) std::fprintf(stderr, "tidepred: %s\n", line.c_str());
    return ScreensWritten(*frontEnd, status);
  } catch (const tide::InputEnded&) {
    frontEnd->Finish(tide::EndKind::InputEnded);
    return ScreensWritten(*frontEnd, kExitInputEnded);
  } catch (const tide::ScreenOutputFailed&) {
    frontEnd->Finish(tide::EndKind::Fatal);
    return ScreensWritten(*frontEnd, kExitNormal);
  } catch (...) {
    frontEnd->Finish(tide::EndKind::Fatal);
    throw;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit makes a write fail with EFBIG, which is reported as any
  // failed write is, instead of killing the program halfway.
  std::signal(SIGXFSZ, SIG_IGN);
  // Any argument leads to the command line: --help, --version or a command.
  if (argc > 1) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tide::RunCommandLine(args, tide::ProgramCommandsWithServe());
  }
  try {
    return RunDialog();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tidepred: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "tidepred: unexpected failure\n");
  }
  return kExitFatal;
}
