/*
 * Gives stations their short ids from a two-column CSV text and builds byShortId, the indices of
 * those stations in short id order. Rows are paired with stations in a single forward pass, each
 * accepted row setting the station's short id and appending its index. Sorting and the search for
 * repeats wait until all rows are in. A fault throws and leaves the rows already taken in the
 * catalogue.
 */
#include "catalogue/short_ids.hpp"

#include <algorithm>
#include <vector>

#include "catalogue/csv_records.hpp"
#include "catalogue/row_fields.hpp"

namespace tide {

namespace {

bool HasId(const std::vector<CatalogueStation>& stations, std::string_view id) {
  // A binary search, so it relies on the stations being sorted by id.
  const auto found =
      std::lower_bound(stations.begin(), stations.end(), id,
                       [](const CatalogueStation& s, std::string_view key) { return s.id < key; });
  return found != stations.end() && found->id == id;
}

// byShortId sorted, and no short id twice.
void SortByShortId(Catalogue& catalogue, const std::string& fileName) {
  const std::vector<CatalogueStation>& stations = catalogue.stations;
  std::vector<std::size_t>& order = catalogue.byShortId;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return stations[a].shortId < stations[b].shortId;
  });
  // After the sort equal short ids are neighbours, so comparing adjacent pairs finds a repeat, and
  // the entry after the one found exists.
  const auto repeated = std::adjacent_find(
      order.begin(), order.end(),
      [&](std::size_t a, std::size_t b) { return stations[a].shortId == stations[b].shortId; });
  if (repeated != order.end()) {
    throw CatalogueError(fileName, 0,
                         "short_id " + stations[*repeated].shortId + " is given to " +
                             stations[*repeated].id + " and " + stations[*(repeated + 1)].id);
  }
}

}  // namespace

void ReadShortIds(std::string_view text, const std::string& fileName, Catalogue& catalogue) {
  std::vector<CatalogueStation>& stations = catalogue.stations;
  CsvRecords records(text, fileName);
  CsvRecord record;
  // An empty text has no first record and passes as a list without short ids.
  if (records.Next(record) && record.fields != std::vector<std::string_view>{"id", "short_id"}) {
    throw CatalogueError(fileName, record.line, "not a short ids header: it must be id,short_id");
  }
  // Both sorted by id: one walk through the stations.
  auto station = stations.begin();
  while (records.Next(record)) {
    RequireFieldCount(record, fileName, 2);
    RowFields fields(record, fileName);
    const std::string_view id = record.fields[0];
    while (station != stations.end() && station->id < id) ++station;
    if (station == stations.end() || station->id != id) {
      fields.Fail("id", std::string(id) +
                            " is not in the catalogue, or not in order (the rows must be sorted "
                            "by id, each id once)");
    }
    // Called for its checks and to move on to the second column, since RowFields hands out fields
    // in order.
    fields.Text("id", true);
    std::string shortId = fields.Text("short_id", true);
    // A short id must not equal a full id, or one text could name two stations.
    if (shortId == station->id || HasId(stations, shortId)) {
      fields.Fail("short_id", shortId + " is the id of a station of the catalogue");
    }
    station->shortId = std::move(shortId);
    catalogue.byShortId.push_back(static_cast<std::size_t>(station - stations.begin()));
    // Stepping past the station makes a second row with the same id fail the match above.
    ++station;
  }
  SortByShortId(catalogue, fileName);
}

}  // namespace tide
