// Program entry: reads the command line, chooses the front end and runs the
// dialog.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.hpp"
#include "app/run_program.hpp"
#include "catalogue/installed_stations.hpp"
#include "console/clock.hpp"
#include "console/console.hpp"
#include "console/front_end.hpp"
#include "console/keyboard.hpp"
#include "console/output_channel.hpp"
#include "console/printer.hpp"
#include "console/screen.hpp"
#include "core/program_version.hpp"

namespace {

// These values are repeated as text at the end of kUsage, so a change here needs the same change
// there.
constexpr int kExitNormal = 0;
constexpr int kExitFatal = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInputEnded = 3;

constexpr std::string_view kUsage =
    "Usage: tidepred [--help | --version]\n"
    "\n"
    "Predicts tide heights and tidal currents by the harmonic method for the\n"
    "stations listed in STALIST.T&C. The program asks its questions on an\n"
    "80 x 25 screen; with standard input not a terminal, every input byte is a\n"
    "key and each screen is written to standard output before the program waits.\n"
    "\n"
    "Files (in the current directory; when it has no STALIST.T&C, or no file of\n"
    "the name typed, those of the installed stations folder):\n"
    "  STALIST.T&C      the list of stations shown on the station screen\n"
    "  <data file>      a station's constants, named at \"DATA FILE NAME = \"\n"
    "\n"
    "Settings (environment, all optional):\n"
    "  TIDE_PRINTER     where printed output goes: a file (default PRINTER.PRN),\n"
    "                   or |command to pipe it to a command, e.g. \"|lp -o raw\"\n"
    "  TIDE_DATE        YYYY-MM-DD: the date the screen heading shows\n"
    "  NO_COLOR         not empty: no colours\n"
    "  TIDE_STATIONS    the installed stations folder (default: share/tidepred/\n"
    "                   stations under the install prefix)\n"
    "\n"
    "Keys:\n"
    "  Enter            ends an answer\n"
    "  Backspace        takes back the last typed character\n"
    "  Q                stops a listing\n"
    "  any key          at \"HIT ANY KEY TO CONTINUE.\"\n"
    "\n"
    "Exit status: 0 at the normal end, 1 after a fatal failure, 2 for a wrong\n"
    "argument, 3 when script input ends while the program waits for an answer.\n";

// Builds the devices from the bottom up, since each takes earlier ones by reference. As locals
// they are destroyed in reverse order, so none outlives what it was built on; keep the
// declarations in this order.
int RunDialog() {
  tide::Screen screen;
  tide::OutputChannel out{screen};
  // getenv gives null for an unset variable, and that null is passed on as it is: choosing the
  // default is left to OpenPrinterSink.
  const std::unique_ptr<tide::PrinterSink> sink =
      tide::OpenPrinterSink(std::getenv("TIDE_PRINTER"));
  tide::Printer printer{*sink};
  tide::OutputChannel printOut{printer};
  // Only standard input decides: "tidepred < keys" gets the script front end, while "tidepred >
  // file" started at a terminal still gets the terminal one.
  const std::unique_ptr<tide::FrontEnd> frontEnd =
      isatty(STDIN_FILENO) ? tide::MakeTerminalFrontEnd(screen)
                           : tide::MakeScriptFrontEnd(screen, stdin, stdout);
  tide::Console console{screen,   out,       printer,
                        printOut, *frontEnd, tide::BuildHeadingDate(std::getenv("TIDE_DATE"))};
  tide::Program program;
  program.folders.installed = tide::InstalledStationsFolder().value_or("").string();
  try {
    std::vector<std::string> lastWords;
    const int status = tide::RunProgram(program, console, lastWords);
    // Any status but 0 ends the front end as Fatal, yet the status itself is returned unchanged as
    // the exit status.
    frontEnd->Finish(status == kExitNormal ? tide::EndKind::Normal : tide::EndKind::Fatal);
    // After the terminal is back: the failure in plain words.
    for (const std::string& line : lastWords) std::fprintf(stderr, "tidepred: %s\n", line.c_str());
    return status;
  } catch (const tide::InputEnded&) {
    // Caught here because main's handlers would turn it into status 1 instead of 3.
    frontEnd->Finish(tide::EndKind::InputEnded);
    return kExitInputEnded;
  } catch (...) {
    // The front end is finished before the exception travels on, so main writes its message
    // afterwards; the bare throw keeps the exception's type, and with it the text of what().
    frontEnd->Finish(tide::EndKind::Fatal);
    throw;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Just one argument is accepted, so "--help extra" falls through to the usage text on standard
  // error and status 2.
  if (argc > 1) {
    const std::string_view argument = argv[1];
    if (argc == 2 && argument == "--help") {
      std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
      return kExitNormal;
    }
    if (argc == 2 && argument == "--version") {
      // A string_view need not end in a null character, so the length goes along as the precision,
      // which printf requires to be an int.
      std::printf("tidepred %.*s\n", static_cast<int>(tide::ProgramVersion.size()),
                  tide::ProgramVersion.data());
      return kExitNormal;
    }
    std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
    return kExitUsage;
  }
  try {
    return RunDialog();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tidepred: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "tidepred: unexpected failure\n");
  }
  // Reached only through a handler above, as RunDialog's normal result has already been returned.
  return kExitFatal;
}
