/*
 * Joins the program's help from fixed text and the command registry. It walks the registry twice,
 * first for the synopsis lines and then for the summaries, so a new entry there shows up in both
 * places in the same order.
 */
#include "station_tool/station_tool_usage.hpp"

#include "station_tool/station_tool_commands.hpp"

namespace tide {

namespace {

constexpr std::string_view Versions =
    "       tidepred-station --help | --version\n"
    "\n"
    "Makes, checks and lists the station data files that tidepred reads, and\n"
    "finds and adds stations of the station catalogue.\n"
    "\n";

constexpr std::string_view Tail =
    "\n"
    "find and add read the catalogue of the installed stations folder (the\n"
    "setting TIDE_STATIONS, else share/tidepred/stations under the install\n"
    "prefix); --catalogue FILE reads another.\n"
    "\n"
    "Exit status: 0 success (check: every file good), 1 a file bad or a command\n"
    "failed, 2 a usage error.\n";

}  // namespace

std::string StationToolUsage() {
  std::string usage;
  for (const StationToolCommand& command : StationToolCommands()) {
    // An empty string marks the first command; later lines get seven blanks, the width of "Usage:
    // ", so the synopses line up.
    usage += usage.empty() ? "Usage: " : "       ";
    usage += "tidepred-station " + std::string(command.name) + " " + std::string(command.synopsis) +
             "\n";
  }
  usage += Versions;
  // Nothing is put between summaries, so each must bring its own line ends.
  for (const StationToolCommand& command : StationToolCommands()) usage += command.summary;
  return usage + std::string(Tail);
}

}  // namespace tide
