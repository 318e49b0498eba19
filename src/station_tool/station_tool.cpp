/*
 * Runs one command line and turns its outcome into an exit status. Requests for help and the
 * version are answered directly; otherwise the first argument selects an entry of the command
 * table, and the arguments after it go to that entry's run function, whose result is returned
 * unchanged. Errors travel up as exceptions and become a message and a status here, so a command
 * need not print them itself.
 */
#include "station_tool/station_tool.hpp"

#include <stdexcept>
#include <string_view>

#include "core/program_version.hpp"
#include "station_tool/station_tool_commands.hpp"
#include "station_tool/station_tool_usage.hpp"
#include "station_tool/tool_arguments.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

int RunStationTool(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
  try {
    if (arguments.empty()) {
      throw UsageError{"name a command: " + RegisteredNames(StationToolCommands())};
    }
    // Valid only after the check for an empty command line above.
    const std::string& command = arguments[0];
    Arguments rest(arguments, 1);
    if (command == "--help" || command == "-h" || command == "help") {
      out << StationToolUsage();
      return ToolSucceeded;
    }
    if (command == "--version") {
      out << "tidepred-station " << ProgramVersion << "\n";
      return ToolSucceeded;
    }
    const StationToolCommand* known = FindRegistered(StationToolCommands(), command);
    if (known == nullptr) throw UsageError{"unknown command \"" + command + "\""};
    // "tidepred-station add --help" asks for help, not for a station of that id.
    if (arguments.size() > 1 && (arguments[1] == "--help" || arguments[1] == "-h")) {
      out << StationToolUsage();
      return ToolSucceeded;
    }
    return known->run(rest, out, err);
  } catch (const UsageError& error) {
    // Handlers are tried in order, so a usage error gets its own status and the hint at --help
    // before the general handler is considered.
    err << "tidepred-station: " << error.what() << " (see tidepred-station --help)\n";
    return ToolUsageError;
  } catch (const std::runtime_error& error) {
    // A file at fault (ToolError), a damaged catalogue, a name a station file
    // cannot hold.
    err << error.what() << "\n";
    return ToolFileBad;
  }
}

}  // namespace tide
