#include "catalogue/reference_scan.hpp"

#include "catalogue/catalogue_file.hpp"
#include "catalogue/catalogue_row.hpp"
#include "catalogue/csv_records.hpp"

namespace tide {

namespace {

std::vector<CatalogueStation> ScanOnce(const std::string& path,
                                       const std::function<bool(std::string_view id)>& wanted,
                                       CatalogueContent content) {
  const std::optional<CatalogueFile> file = CatalogueFile::Open(path);
  if (!file) throw CatalogueError(path, 0, "cannot be read");
  std::string text = file->ReadAll();
  std::string_view rest = text;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  std::vector<CatalogueStation> found;
  CsvRecords records(rest, path);
  CsvRecord record;
  if (!records.Next(record)) throw CatalogueError(path, 0, "the catalogue is empty");
  CheckCatalogueHeader(record, path);
  // A line without a double quote is a record, its id up to its first
  // comma; one with a quote is read as a record (its fields may hold line
  // ends), and the scan goes on after it.
  std::size_t at = records.Position();
  int line = records.Line();
  while (at < rest.size()) {
    const std::size_t end = std::min(rest.find('\n', at), rest.size());
    const std::string_view row = rest.substr(at, end - at);
    if (row.find('"') != std::string_view::npos) {
      CsvRecords quoted(rest.substr(at), path, line);
      if (!quoted.Next(record)) break;
      if (!record.fields.empty() && wanted(record.fields[0])) {
        ReadCatalogueRow(record, path, content, found.emplace_back());
      }
      at += quoted.Position();
      line = quoted.Line();
      continue;
    }
    const std::string_view id = row.substr(0, std::min(row.find_first_of(",\r"), row.size()));
    if (!row.empty() && row != "\r" && wanted(id)) {
      CsvRecords one(row, path, line);
      one.Next(record);
      ReadCatalogueRow(record, path, content, found.emplace_back());
    }
    at = end + 1;
    ++line;
  }
  return found;
}

}  // namespace

std::vector<CatalogueStation> ReadReferenceStationsWhere(
    const std::string& path, const std::function<bool(std::string_view id)>& wanted,
    CatalogueContent content) {
  return ReadUnchanged([&] { return ScanOnce(path, wanted, content); });
}

}  // namespace tide
