/*
 * Rebuilds a station folder's list from what ListStationFolder finds in it. The folder is locked
 * before that reading and stays locked until the new list has replaced the old one. What was
 * skipped is named on err, but the list is still written and the run still succeeds.
 */
#include "station_tool/list_command.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "station/station_list.hpp"
#include "station_tool/atomic_write.hpp"
#include "station_tool/folder_lock.hpp"
#include "station_tool/station_listing.hpp"
#include "station_tool/station_tool.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

int List(Arguments& arguments, std::ostream& out, std::ostream& err) {
  if (arguments.Done()) throw UsageError{"list: name the folder of station files"};
  const std::string folder = arguments.Next();
  if (!arguments.Done()) throw UsageError{"list: one folder at a time"};
  // An add into the folder at the same moment comes before or after, whole.
  std::error_code error;
  // Locks only a real folder: for a missing one, FolderLock would fail with an error that names
  // its lock file. The optional is built in place, as a FolderLock cannot be copied.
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

}  // namespace tide
