/*
 * Reads one station's levels from a CSV file sorted by id, without parsing the other rows. The
 * header is checked first, then a search finds where the id's rows start, a walk forward finds
 * where they end, and only that stretch is parsed, with its real line number so that errors point
 * into the file. The check that the file is unchanged comes last, after the reads it has to cover.
 */
#include "catalogue/station_datums.hpp"

#include <algorithm>
#include <optional>

#include "catalogue/catalogue_error.hpp"
#include "catalogue/catalogue_file.hpp"
#include "catalogue/csv_records.hpp"
#include "catalogue/file_lines.hpp"
#include "catalogue/row_fields.hpp"

namespace tide {

namespace {

constexpr std::string_view Header = "id,datum,height";

bool IsDatumName(std::string_view name) {
  // The empty test is needed because all_of is true of an empty range.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

void CheckHeader(FileLines& lines) {
  std::string header = lines.LineFrom(0);
  // A file with CR LF line ends leaves a "\r" here, which would make a correct header compare
  // unequal.
  if (!header.empty() && header.back() == '\r') header.pop_back();
  if (lines.Size() == 0) throw CatalogueError(lines.Name(), 0, "the datums file is empty");
  if (header != Header) {
    throw CatalogueError(lines.Name(), 1, "the header is not " + std::string(Header));
  }
}

// The station's rows, each checked.
std::vector<StationDatum> ParseRows(std::string_view text, const std::string& fileName,
                                    int firstLine, std::string_view id) {
  std::vector<StationDatum> datums;
  CsvRecords records(text, fileName, firstLine);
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
    // The name is copied because the text it views is a temporary that ends with the call in
    // ReadStationDatums.
    datums.push_back(StationDatum{std::string(name), *height});
  }
  return datums;
}

}  // namespace

std::filesystem::path StationDatumsPath(const std::filesystem::path& folder) {
  return folder / "datums.csv";
}

std::vector<StationDatum> ReadStationDatums(const std::filesystem::path& path,
                                            std::string_view id) {
  const std::optional<CatalogueFile> file = CatalogueFile::Open(path.string());
  if (!file) return {};
  FileLines lines(*file);
  CheckHeader(lines);
  const std::optional<std::size_t> first = lines.FirstLineNotBefore(lines.NextLine(0), id);
  if (!first) throw CatalogueError(file->Name(), 0, "an id is quoted: the file is not sorted rows");
  // For an id without rows, first is where they would stand: the loop does not run, the text is
  // empty and so is the result.
  std::size_t end = *first;
  while (end < lines.Size() && lines.IdAt(end) == std::optional<std::string>(id)) {
    end = lines.NextLine(end);
  }
  std::vector<StationDatum> datums =
      ParseRows(lines.Text(*first, end), file->Name(), lines.LineNumberAt(*first), id);
  file->CheckUnchanged();
  return datums;
}

}  // namespace tide
