/*
 * Assembles the program's help from a fixed head, one line for each command in the table passed
 * in, and a fixed tail. The command lines come from the entries themselves, so a new command needs
 * no change to the text here.
 */
#include "cli/program_usage.hpp"

#include <string_view>

#include "cli/command_table.hpp"

namespace tide {

namespace {

// Ends with the title of the command list and a line break, so the first command's line follows
// directly.
constexpr std::string_view Head =
    "Usage: tidepred                      the question-and-answer dialog\n"
    "       tidepred COMMAND ARGUMENTS    predictions on standard output\n"
    "       tidepred --help | --version\n"
    "\n"
    "Predicts tide heights and tidal currents by the harmonic method.\n"
    "\n"
    "Without arguments the program asks its questions on an 80 x 25 screen, for\n"
    "the stations listed in STALIST.T&C. With standard input not a terminal,\n"
    "every input byte is a key and each screen is written to standard output\n"
    "before the program waits.\n"
    "\n"
    "Commands (tidepred COMMAND --help tells more):\n";

// Opens with an empty line, which sets it off from the last command above.
constexpr std::string_view Tail =
    "\n"
    "A catalogue station's times are its own civil time, a station file's its\n"
    "local standard time, unless --standard-time, --utc or --zone is given.\n"
    "\n"
    "Files (in the current directory; when it has no STALIST.T&C, or no file of\n"
    "the name typed, those of the installed stations folder):\n"
    "  STALIST.T&C      the list of stations shown on the station screen\n"
    "  <data file>      a station's constants, named at \"DATA FILE NAME = \" (in\n"
    "                   any case; a catalogue id such as noaa/8443970 loads the\n"
    "                   file tidepred-station add would write for it)\n"
    "\n"
    "Settings (environment, all optional):\n"
    "  TIDE_PRINTER     where printed output goes: a file (default PRINTER.PRN),\n"
    "                   or |command to pipe it to a command, e.g. \"|lp -o raw\"\n"
    "  TIDE_DATE        YYYY-MM-DD: the date the screen heading shows\n"
    "  NO_COLOR         not empty: no colours\n"
    "  TIDE_STATIONS    the installed stations folder, with the catalogue\n"
    "                   (default: share/tidepred/stations under the install prefix)\n"
    "\n"
    "Keys:\n"
    "  Enter            ends an answer\n"
    "  Backspace        takes back the last typed character\n"
    "  Q                stops a listing\n"
    "  any key          at \"HIT ANY KEY TO CONTINUE.\"\n"
    "  PgUp, PgDn       in a terminal, at a question: scroll back through the\n"
    "                   rows that went off the screen (also Shift+Up,\n"
    "                   Shift+Down and the mouse wheel); any other key returns\n"
    "\n"
    "Exit status: 0 success; 1 after a fatal failure of the dialog, or a station\n"
    "file a command refuses or a failed write; 2 for a wrong argument; 3 when\n"
    "script input ends while the dialog waits for an answer.\n";

// Where the commands' summaries start, so that a line keeps within 80 columns.
constexpr std::size_t SummaryColumn = 28;

}  // namespace

std::string ProgramUsage(std::span<const CommandEntry> commands) {
  std::string usage(Head);
  for (const CommandEntry& command : commands) {
    std::string line = "  " + std::string(command.name) + " " + std::string(command.synopsis);
    // The test also guards the subtraction, which is unsigned and would wrap for a longer line. "
    // now STATION" has 13 characters and gets 15 spaces; a line of 28 or more is kept whole and
    // its summary starts further right.
    if (line.size() < SummaryColumn) line.append(SummaryColumn - line.size(), ' ');
    // Two more spaces put the summary after 30 characters, which leaves 50 of the 80 columns. The
    // summary of `now` has 46, so its line ends at 76.
    usage += line + "  " + std::string(command.summary) + "\n";
  }
  usage += Tail;
  return usage;
}

}  // namespace tide
