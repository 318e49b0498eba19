#include "catalogue/station_datums.hpp"

#include <algorithm>
#include <system_error>

#include "catalogue/catalogue_error.hpp"
#include "catalogue/csv_records.hpp"
#include "catalogue/mapped_file.hpp"
#include "catalogue/row_fields.hpp"

namespace tide {

namespace {

constexpr std::string_view Header = "id,datum,height";

std::size_t NextLine(std::string_view text, std::size_t at) {
  const std::size_t end = text.find('\n', at);
  return end == std::string_view::npos ? text.size() : end + 1;
}

std::string_view IdAt(std::string_view text, std::size_t at) {
  const std::size_t end = std::min(text.find_first_of(",\r\n", at), text.size());
  return text.substr(at, end - at);
}

// The first line from `body` on whose id is not before `id`, by halving the
// bytes; lo and hi are always line starts. The generator writes no quoted id.
std::size_t FirstLineNotBefore(std::string_view text, std::size_t body, std::string_view id) {
  std::size_t lo = body, hi = text.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    std::size_t line = mid == lo ? lo : NextLine(text, mid - 1);
    if (line >= hi) line = lo;
    if (IdAt(text, line) < id) {
      lo = NextLine(text, line);
    } else {
      hi = line;
    }
  }
  return lo;
}

int LineNumberAt(std::string_view text, std::size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

bool IsDatumName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

void CheckHeader(std::string_view text, const std::string& fileName) {
  CsvRecords records(text, fileName);
  CsvRecord header;
  if (!records.Next(header)) throw CatalogueError(fileName, 0, "the datums file is empty");
  std::string joined;
  for (std::size_t k = 0; k < header.fields.size(); ++k) {
    if (k > 0) joined += ',';
    joined += header.fields[k];
  }
  if (joined != Header) {
    throw CatalogueError(fileName, 1, "the header is not " + std::string(Header));
  }
}

}  // namespace

std::filesystem::path StationDatumsPath(const std::filesystem::path& folder) {
  return folder / "datums.csv";
}

std::vector<StationDatum> ParseStationDatums(std::string_view text, const std::string& fileName,
                                             std::string_view id) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  CheckHeader(text, fileName);
  const std::size_t first = FirstLineNotBefore(text, NextLine(text, 0), id);
  std::vector<StationDatum> datums;
  CsvRecords records(text.substr(first), fileName, LineNumberAt(text, first));
  CsvRecord row;
  while (records.Next(row) && !row.fields.empty() && row.fields[0] == id) {
    RequireFieldCount(row, fileName, 3);
    const std::string_view name = row.fields[1];
    if (!IsDatumName(name)) {
      throw CatalogueError(fileName, row.line,
                           "datum '" + std::string(name) + "' is no datum name");
    }
    const bool repeated = std::any_of(datums.begin(), datums.end(),
                                      [&](const StationDatum& d) { return d.name == name; });
    if (repeated) {
      throw CatalogueError(fileName, row.line, "datum " + std::string(name) + " given twice");
    }
    const std::optional<double> height = CatalogueNumber(row.fields[2]);
    if (!height) {
      throw CatalogueError(fileName, row.line,
                           "height '" + std::string(row.fields[2]) + "' is no number");
    }
    datums.push_back(StationDatum{std::string(name), *height});
  }
  return datums;
}

std::vector<StationDatum> ReadStationDatums(const std::filesystem::path& path,
                                            std::string_view id) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {};
  const std::optional<MappedFile> file = MappedFile::Open(path.string(), MappedPages::Touched);
  if (!file) throw CatalogueError(path.string(), 0, "cannot read the datums file");
  return ParseStationDatums(file->Bytes(), path.string(), id);
}

}  // namespace tide
