#include "station/station_list.hpp"

#include <optional>
#include <string>
#include <utility>

#include "console/failure.hpp"
#include "station/file_bytes.hpp"
#include "station/item_reader.hpp"

namespace tide {

void ListStations(OutputChannel& out, const StationFolders& folders) {
  std::optional<std::string> bytes = ReadFileBytes(LocateStationFile(StationListFileName, folders));
  if (!bytes) throw Failure{failure_code::FileNotFound, failure_location::OpenStationList};
  ItemReader reader(std::move(*bytes));
  while (!reader.AtEnd()) {
    const TextItem item = reader.ReadText();
    // Blanks trailing the last line are no row, and no reason to stop the program.
    if (item.pastEnd) break;
    out.Text(item.text);
    out.LineEnd();
  }
}

}  // namespace tide
