#include "station_tool/station_tool.hpp"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "core/program_version.hpp"
#include "station/station_list.hpp"
#include "station_tool/add_command.hpp"
#include "station_tool/atomic_write.hpp"
#include "station_tool/find_command.hpp"
#include "station_tool/folder_lock.hpp"
#include "station_tool/import_command.hpp"
#include "station_tool/station_check.hpp"
#include "station_tool/station_listing.hpp"
#include "station_tool/station_tool_usage.hpp"
#include "station_tool/tool_arguments.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

namespace {

int Check(Arguments& arguments, std::ostream& out) {
  bool strict = false;
  std::vector<std::string> files;
  while (!arguments.Done()) {
    const std::string& word = arguments.Next();
    if (word == "--strict") {
      strict = true;
    } else if (IsOption(word)) {
      throw UsageError{"check: unknown option " + word};
    } else {
      files.push_back(word);
    }
  }
  if (files.empty()) throw UsageError{"check: name the station files to check"};
  bool allGood = true;
  for (const std::string& file : files) {
    const CheckReport report = CheckStationFile(file);
    for (const Finding& finding : report.findings) {
      out << AtLine(
                 file, finding.line,
                 (finding.severity == Severity::Error ? "error: " : "warning: ") + finding.message)
          << "\n";
    }
    const bool good = !report.HasErrors() && !(strict && report.Warnings() > 0);
    allGood = allGood && good;
    std::string verdict = report.HasErrors() ? "bad" : "good";
    if (report.Warnings() > 0) {
      verdict += " (" + std::to_string(report.Warnings()) +
                 (report.Warnings() == 1 ? " warning)" : " warnings)");
    }
    out << file << ": " << verdict << "\n";
  }
  return allGood ? ToolSucceeded : ToolFileBad;
}

int List(Arguments& arguments, std::ostream& out, std::ostream& err) {
  if (arguments.Done()) throw UsageError{"list: name the folder of station files"};
  const std::string folder = arguments.Next();
  if (!arguments.Done()) throw UsageError{"list: one folder at a time"};
  // An add into the folder at the same moment comes before or after, whole.
  std::error_code error;
  const std::optional<FolderLock> lock = std::filesystem::is_directory(folder, error)
                                             ? std::make_optional<FolderLock>(folder)
                                             : std::nullopt;
  const StationListing listing = ListStationFolder(folder);
  for (const std::string& skipped : listing.skipped) err << skipped << "\n";
  const std::string listFile = folder + "/" + StationListFileName;
  WriteFileAtomically(listFile, listing.text, ReplacedKind::StationList);
  out << "wrote " << listFile << ": " << listing.stations.size()
      << (listing.stations.size() == 1 ? " station" : " stations") << "\n";
  return ToolSucceeded;
}

}  // namespace

int RunStationTool(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
  try {
    if (arguments.empty()) throw UsageError{"name a command: import, check, list, find or add"};
    const std::string& command = arguments[0];
    Arguments rest(arguments, 1);
    if (command == "--help" || command == "-h" || command == "help") {
      out << StationToolUsage;
      return ToolSucceeded;
    }
    if (command == "--version") {
      out << "tidepred-station " << ProgramVersion << "\n";
      return ToolSucceeded;
    }
    // "tidepred-station add --help" asks for help, not for a station of that id.
    const bool known = command == "import" || command == "check" || command == "list" ||
                       command == "find" || command == "add";
    if (known && arguments.size() > 1 && (arguments[1] == "--help" || arguments[1] == "-h")) {
      out << StationToolUsage;
      return ToolSucceeded;
    }
    if (command == "import") return Import(rest, out);
    if (command == "check") return Check(rest, out);
    if (command == "list") return List(rest, out, err);
    if (command == "find") return Find(rest, out, err);
    if (command == "add") return Add(rest, out);
    throw UsageError{"unknown command \"" + command + "\""};
  } catch (const UsageError& error) {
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
