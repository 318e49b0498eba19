/*
 * Builds the station list of a folder by loading its files and sorting the names found in them.
 * ListStationFolder passes a candidate file to LoadProblem, which either gives a reason to leave
 * it out or fills in the name, and then to StationListLine, which pads and quotes. The line is
 * built twice: first to see whether the station can be listed, then, after sorting, for the text,
 * so the text holds no empty lines.
 */
#include "station_tool/station_listing.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "catalogue/station_file_values.hpp"
#include "core/failure.hpp"
#include "station/station_list.hpp"
#include "station/station_loader.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Case counts only between names that are otherwise equal, and the file name decides between
// identical names, so the order does not depend on how the folder was read.
bool ByName(const ListedStation& a, const ListedStation& b) {
  const std::string upperA = Upper(a.name), upperB = Upper(b.name);
  if (upperA != upperB) return upperA < upperB;
  if (a.name != b.name) return a.name < b.name;
  return a.fileName < b.fileName;
}

// Why the program would not read the file as a station, or empty.
std::string LoadProblem(const std::filesystem::path& file, ListedStation& station) {
  StationData data;
  try {
    const LoadOutcome outcome = LoadStationData(file.string(), data);
    if (outcome.refused) return "tidepred refuses it: " + outcome.message;
  } catch (const Failure& failure) {
    return "tidepred stops on it with ERROR # " + std::to_string(failure.code);
  }
  // Set only after a successful load; on a refusal or Failure the station keeps its empty name.
  station.name = data.name;
  return {};
}

}  // namespace

std::string StationListLine(const ListedStation& station) {
  std::string line = station.name;
  const std::size_t nameWidth = ListFileNameColumn - 1;
  // A 10-character name is filled to 63 characters, so the file name starts at column 64; a
  // 70-character name grows to 71, which keeps one blank between the two.
  line.resize(std::max(nameWidth, line.size() + 1), ' ');
  line += station.fileName;
  const NameLine quoted = QuoteForItemReader(line);
  return quoted.error.empty() ? quoted.text : std::string();
}

StationListing ListStationFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error)
    throw ToolError{AtLine(folder, 0, "cannot be read as a folder (" + error.message() + ")")};
  StationListing listing;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : entries) files.push_back(entry.path());
  // Directory iteration has no fixed order; sorting here keeps the skipped messages in the same
  // order from run to run.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    const std::string fileName = file.filename().string();
    if (fileName == StationListFileName || fileName.starts_with('.')) continue;
    // With an error code the test gives false instead of throwing, so an entry whose type cannot
    // be read is passed over without a message, like a subfolder.
    if (!std::filesystem::is_regular_file(file, error)) continue;
    ListedStation station{{}, fileName};
    const std::string problem = LoadProblem(file, station);
    if (!problem.empty()) {
      listing.skipped.push_back(AtLine(file.string(), 0, "left out: " + problem));
    } else if (StationListLine(station).empty()) {
      listing.skipped.push_back(AtLine(file.string(), 0,
                                       "left out: its list line could not be read back whole "
                                       "(a double quote with a comma, or too long)"));
    } else {
      listing.stations.push_back(station);
    }
  }
  std::sort(listing.stations.begin(), listing.stations.end(), ByName);
  for (const ListedStation& station : listing.stations) {
    listing.text += StationListLine(station) + "\r\n";
  }
  return listing;
}

}  // namespace tide
