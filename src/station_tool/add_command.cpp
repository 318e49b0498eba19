/*
 * Looks up the stations asked for in the catalogue and then, under the folder's lock, writes a
 * data file and a list line for each. Add reads the arguments, checks the folder and resolves the
 * names with Chosen before it writes anything, so one bad name leaves the folder untouched.
 * AddStation then handles one station at a time and reads the list from disk again each time,
 * because the station before it has changed that list.
 */
#include "station_tool/add_command.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "catalogue/catalogue_conversion.hpp"
#include "catalogue/station_choice.hpp"
#include "catalogue/station_name_line.hpp"
#include "command_kit/file_replacement.hpp"
#include "command_kit/number_argument.hpp"
#include "core/cp437.hpp"
#include "station/file_bytes.hpp"
#include "station/station_list.hpp"
#include "station_tool/atomic_write.hpp"
#include "station_tool/catalogue_source.hpp"
#include "station_tool/folder_lock.hpp"
#include "station_tool/station_file_name.hpp"
#include "station_tool/station_list_update.hpp"
#include "station_tool/station_listing.hpp"
#include "station_tool/station_tool.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

namespace {

// The name line is also the list line's name part, which ends before the file
// name's column.
static_assert(StationNameWidth == ListFileNameColumn - 1);

// The folder, offset and catalogue apply to all the ids of a run. An offset or catalogue not given
// stays unset and is passed on that way.
struct AddRequest {
  std::vector<std::string> ids;
  std::filesystem::path folder = ".";
  std::optional<double> utcOffset;
  std::optional<std::string> catalogue;
};

AddRequest ReadAddRequest(Arguments& arguments) {
  AddRequest request;
  while (!arguments.Done()) {
    const auto [word, attached] = SplitOption(arguments.Next());
    if (word == "--dir") {
      request.folder = arguments.Value(word, attached);
    } else if (word == "--utc-offset") {
      request.utcOffset = ReadUtcOffsetArgument(arguments.Value(word, attached));
    } else if (word == "--catalogue") {
      request.catalogue = arguments.Value(word, attached);
    } else if (IsOption(word)) {
      // Tested after the known names, so a mistyped option stops the run instead of being looked
      // up as a station.
      throw UsageError{"add: unknown option " + word};
    } else {
      request.ids.push_back(word);
    }
  }
  if (request.ids.empty()) {
    throw UsageError{"add: name the stations by id or name (tidepred-station find shows them)"};
  }
  return request;
}

std::string Utf8(const std::string& cp437) {
  std::string text;
  // char may be signed: byte 0x82 would then be -126, and the cast makes it 130.
  for (const char c : cp437) text += Cp437ToUtf8(static_cast<std::uint8_t>(c));
  return text;
}

int ConstituentsGiven(const CatalogueStation& station) {
  int given = 0;
  // Slots count from 1: with 37 constituents this reads amplitude[1] to amplitude[37] and leaves
  // slot 0 out.
  for (int k = 1; k <= ConstituentCount; ++k) given += station.amplitude[k] ? 1 : 0;
  return given;
}

// The folder's list as it stands; empty when there is none yet.
std::string CurrentList(const std::filesystem::path& listFile) {
  std::error_code error;
  if (!std::filesystem::exists(listFile, error)) return {};
  if (!std::filesystem::is_regular_file(listFile, error)) {
    throw ToolError{AtLine(listFile.string(), 0, "is not a file")};
  }
  return ReadFileBytes(listFile.string()).value_or("");
}

// The caller must hold the folder's lock, so that no other add or list replaces the list between
// the read here and the write below.
void AddStation(const CatalogueStation& station, const AddRequest& request, std::ostream& out) {
  const std::string nameLine = StationNameLine(station);
  const std::string bytes = StationFileBytes(station, request.utcOffset);
  const std::filesystem::path listFile = request.folder / StationListFileName;
  const std::string list = CurrentList(listFile);
  const std::string listed = FileNameListedFor(list, nameLine);
  const std::string fileName = ChooseFileName(request.folder, station, nameLine, listed);
  const std::string preferred = PreferredFileName(station);
  // A name already listed for this station is not news; the notice is for a name that is neither
  // listed nor the preferred one.
  if (fileName != preferred && fileName != listed) {
    out << preferred << " holds another station: chose " << fileName << "\n";
  }
  const std::filesystem::path file = request.folder / fileName;
  // The data file goes first: if the list then cannot be written, the folder has an unlisted file,
  // not a list line without its file.
  WriteFileAtomically(file.string(), bytes, ReplacedKind::StationFile);
  WriteFileAtomically(listFile.string(), UpdateStationList(list, {nameLine, fileName}),
                      ReplacedKind::StationList);
  out << "wrote " << file.string() << ": " << Utf8(nameLine) << " (" << station.id << ", "
      << ConstituentsGiven(station) << " of " << ConstituentCount << " constituents)\n";
  if (!station.z0) out << station.id << ": the catalogue gives no Z0: written as 0\n";
}

void CheckFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return;
  // Looks at the link itself, so a link whose target is gone counts as existing and is reported as
  // not a folder.
  const bool exists = std::filesystem::exists(std::filesystem::symlink_status(folder, error));
  throw ToolError{AtLine(folder.string(), 0, exists ? "is not a folder" : "does not exist")};
}

// The station that STATION (an id, or words as the commands take them) names.
const CatalogueStation& Chosen(const Catalogue& catalogue, const std::string& text) {
  const StationChoice choice = ChooseStation(catalogue, text);
  if (choice.station != nullptr) return *choice.station;
  // The order picks the message: unusable words first, then several matches, then no match, worded
  // by whether the text has the shape of an id. The first two are UsageErrors, the last two
  // ToolErrors.
  if (choice.wordsProblem) throw UsageError{"add: " + *choice.wordsProblem};
  if (choice.candidates.size() > 1) {
    throw UsageError{"add: '" + text + "' matches " + std::to_string(choice.candidates.size()) +
                     " catalogue stations: give an id or more words (tidepred-station find " +
                     "lists them)"};
  }
  if (choice.idShaped) {
    throw ToolError{text +
                    ": no station of that id in the catalogue (tidepred-station find "
                    "TEXT shows the ids)"};
  }
  throw ToolError{text +
                  ": no catalogue station of that name (tidepred-station find TEXT shows the "
                  "names and ids)"};
}

}  // namespace

int Add(Arguments& arguments, std::ostream& out) {
  const AddRequest request = ReadAddRequest(arguments);
  CheckFolder(request.folder);
  // A station data file holds the 37 constituents only: the others are not read.
  const Catalogue catalogue = ReadToolCatalogue(request.catalogue, CatalogueContent::Constants);
  // Pointers, not copies: catalogue has to live until the last AddStation call.
  std::vector<const CatalogueStation*> stations;
  for (const std::string& id : request.ids) {
    const CatalogueStation& station = Chosen(catalogue, id);
    if (station.subordinate) {
      throw ToolError{SubordinateDescription(station) +
                      "; a station data file holds harmonic constants only (tidepred-station add " +
                      station.subordinate->referenceId + " adds the reference station)"};
    }
    stations.push_back(&station);
  }
  // From reading the list to renaming the new one: an add running at the
  // same moment waits, then reads this one's list.
  const FolderLock lock(request.folder.string());
  // Done under the lock, when no other add or list is halfway through a write here whose temporary
  // could be taken away.
  RemoveLeftTemporaries(request.folder.string());
  // Before any station file is written: a list that may not be replaced
  // leaves the folder as it was.
  CheckReplaceable((request.folder / StationListFileName).string(), ReplacedKind::StationList);
  // A failure partway leaves the stations before it both written and listed, since AddStation
  // updates the list before it returns.
  for (const CatalogueStation* station : stations) AddStation(*station, request, out);
  out << "updated " << (request.folder / StationListFileName).string() << "\n";
  return ToolSucceeded;
}

}  // namespace tide
