#include "catalogue/catalogue.hpp"

#include <algorithm>

#include "catalogue/catalogue_row.hpp"
#include "catalogue/csv_records.hpp"
#include "catalogue/mapped_file.hpp"

namespace tide {

std::string_view CatalogueStation::SourceStationId() const {
  const std::size_t slash = id.find('/');
  return slash == std::string::npos ? std::string_view(id) : std::string_view(id).substr(slash + 1);
}

Catalogue ParseCatalogue(std::string_view text, const std::string& fileName,
                         CatalogueContent content) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte order mark
  CsvRecords records(text, fileName);
  CsvRecord record;
  if (!records.Next(record)) throw CatalogueError(fileName, 0, "the catalogue is empty");
  CheckCatalogueHeader(record, fileName);
  Catalogue catalogue;
  catalogue.stations.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
  while (records.Next(record)) {
    CatalogueStation& station = catalogue.stations.emplace_back();
    ReadCatalogueRow(record, fileName, content, station);
    // Sorted, unique ids let FindById search by halves.
    const std::size_t count = catalogue.stations.size();
    if (count > 1 && catalogue.stations[count - 2].id >= station.id) {
      throw CatalogueError(fileName, record.line,
                           "id " + station.id + " is not after " +
                               catalogue.stations[count - 2].id +
                               " (the rows must be sorted by id, each id once)");
    }
  }
  return catalogue;
}

Catalogue ReadCatalogue(const std::string& path, CatalogueContent content) {
  const std::optional<MappedFile> file = MappedFile::Open(path);
  if (!file) throw CatalogueError(path, 0, "cannot be read");
  return ParseCatalogue(file->Bytes(), path, content);
}

const CatalogueStation* FindById(const Catalogue& catalogue, std::string_view id) {
  const auto found = std::lower_bound(
      catalogue.stations.begin(), catalogue.stations.end(), id,
      [](const CatalogueStation& station, std::string_view wanted) { return station.id < wanted; });
  return found != catalogue.stations.end() && found->id == id ? &*found : nullptr;
}

}  // namespace tide
