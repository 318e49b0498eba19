/*
 * Reads the options and file names, then has CheckStationFile judge each file and prints its
 * findings followed by a verdict line. The exit status sums up the run: one file that fails makes
 * it ToolFileBad, but the files after it are still checked.
 */
#include "station_tool/check_command.hpp"

#include <string>
#include <vector>

#include "station_tool/station_check.hpp"
#include "station_tool/station_tool.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

int Check(Arguments& arguments, std::ostream& out, std::ostream&) {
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
    // --strict changes the exit status, not the word printed: a file with no errors and two
    // warnings reads "good (2 warnings)" and still fails the run.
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

}  // namespace tide
