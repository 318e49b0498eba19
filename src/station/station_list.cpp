#include "station/station_list.hpp"

#include <optional>
#include <utility>

#include "core/failure.hpp"
#include "station/file_bytes.hpp"
#include "station/item_reader.hpp"

namespace tide {

std::vector<std::string> ReadStationList(const StationFolders& folders) {
  std::optional<std::string> bytes = ReadFileBytes(LocateStationFile(StationListFileName, folders));
  if (!bytes) throw Failure{failure_code::FileNotFound, failure_location::OpenStationList};
  ItemReader reader(std::move(*bytes));
  std::vector<std::string> rows;
  while (!reader.AtEnd()) {
    TextItem item = reader.ReadText();
    // Blanks trailing the last line are no row, and no reason to stop the program.
    if (item.pastEnd) break;
    rows.push_back(std::move(item.text));
  }
  return rows;
}

}  // namespace tide
