#include "catalogue/station_lookup.hpp"

#include <filesystem>
#include <vector>

#include "catalogue/catalogue_file.hpp"
#include "catalogue/catalogue_row.hpp"
#include "catalogue/csv_records.hpp"
#include "catalogue/extra_constituents.hpp"
#include "catalogue/file_lines.hpp"
#include "catalogue/subordinate_row.hpp"

namespace tide {

namespace {

std::string OrderFault(const std::string& id, const std::string& before) {
  return "id " + id + " is not after " + before + " (the rows must be sorted by id, each id once)";
}

// The file's header record, checked, and where its rows start.
template <typename Check>
std::size_t Header(FileLines& lines, Check check) {
  const std::size_t body = lines.NextLine(0);
  const std::string header = lines.Text(0, body);
  CsvRecords records(header, lines.Name());
  CsvRecord record;
  if (!records.Next(record)) throw CatalogueError(lines.Name(), 0, "the catalogue is empty");
  check(record, lines.Name());
  return body;
}

enum class Found { Yes, No, Unknown };

// Where a station's row is: its line start and number.
struct RowPlace {
  std::size_t at = 0;
  int line = 0;
};

// The row of `id` into station: catalogue.csv's or subordinates.csv's. An id
// given twice is refused as a whole read refuses it.
template <typename Check, typename Read>
Found ReadRowOf(FileLines* lines, std::string_view id, Check check, Read read,
                CatalogueStation& station, RowPlace* place = nullptr) {
  // The subordinates may be empty, as a whole read takes them.
  if (lines == nullptr || (lines->Size() == 0 && lines->Name().ends_with(SubordinatesFileName))) {
    return Found::No;
  }
  const std::size_t body = Header(*lines, check);
  const std::optional<std::size_t> at = lines->FirstLineNotBefore(body, id);
  if (!at) return Found::Unknown;
  if (*at >= lines->Size() || lines->IdAt(*at) != id) return Found::No;
  const std::size_t next = lines->NextLine(*at);
  const int line = lines->LineNumberAt(*at);
  if (next < lines->Size() && lines->IdAt(next) == id) {
    throw CatalogueError(lines->Name(), line + 1, OrderFault(std::string(id), std::string(id)));
  }
  const std::string text = lines->Text(*at, next);
  CsvRecords records(text, lines->Name(), line);
  CsvRecord row;
  records.Next(row);
  read(row, lines->Name(), station);
  if (place != nullptr) *place = {*at, line};
  return Found::Yes;
}

// The long id of a short one: short_ids.csv is sorted by the long ids, so it
// is read through (a hundred kilobytes).
std::optional<std::string> LongIdOf(const CatalogueFile* shortIds, std::string_view shortId) {
  if (shortIds == nullptr) return std::nullopt;
  const std::string text = shortIds->ReadAll();
  CsvRecords records(text, shortIds->Name());
  CsvRecord record;
  if (!records.Next(record)) return std::nullopt;
  while (records.Next(record)) {
    if (record.fields.size() == 2 && record.fields[1] == shortId) {
      return std::string(record.fields[0]);
    }
  }
  return std::nullopt;
}

// The short id of a station, found by halving; empty when it has none.
std::string ShortIdOf(FileLines* shortIds, std::string_view id) {
  if (shortIds == nullptr) return "";
  const std::optional<std::size_t> at = shortIds->FirstLineNotBefore(shortIds->NextLine(0), id);
  if (!at || *at >= shortIds->Size() || shortIds->IdAt(*at) != id) return "";
  const std::string text = shortIds->LineFrom(*at);
  CsvRecords records(text, shortIds->Name(), shortIds->LineNumberAt(*at));
  CsvRecord record;
  records.Next(record);
  return record.fields.size() == 2 ? std::string(record.fields[1]) : "";
}

// A subordinate's reference must be a reference station of its kind, as a
// whole read checks; false when that cannot be found by halving.
bool CheckReference(FileLines& catalogue, const std::string& subordinatesName,
                    const CatalogueStation& station) {
  CatalogueStation reference;
  const std::string& referenceId = station.subordinate->referenceId;
  const Found found = ReadRowOf(
      &catalogue, referenceId, CheckCatalogueHeader,
      [](const CsvRecord& row, const std::string& name, CatalogueStation& s) {
        ReadCatalogueRow(row, name, CatalogueContent::Descriptions, s);
      },
      reference);
  if (found == Found::Unknown) return false;
  if (found == Found::No || reference.kind != station.kind) {
    throw CatalogueError(subordinatesName, station.line,
                         "reference " + referenceId + " of " + station.id + " is no reference " +
                             (station.kind == CatalogueKind::Tide ? "tide" : "current") +
                             " station of the catalogue");
  }
  return true;
}

// The station's rows of constituents.csv. The file is read through, by
// pieces, its ids compared line by line: a file out of order anywhere is
// refused, as a whole read refuses it, for halving it would lose a station's
// rows without a word. Only the station's rows are kept and read.
void ReadExtraConstituentsOf(const CatalogueFile* file, CatalogueStation& station) {
  if (file == nullptr) return;
  constexpr std::size_t Piece = 1 << 16;
  const std::string& name = file->Name();
  std::string previous, rows, carried;
  int line = 0, firstLine = 0;
  bool header = true;
  const auto take = [&](std::string_view text) {
    ++line;
    if (header) {
      if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
      RequireConstituentsHeader(text, name);
      std::vector<CatalogueStation> none;
      ReadExtraConstituents(text, name, none);
      header = false;
      return;
    }
    const std::string_view id = text.substr(0, std::min(text.find(','), text.size()));
    if (id.empty() || id == "\r") return;  // a blank line, passed over as a whole read does
    if (id < previous) {
      throw CatalogueError(name, line,
                           "id " + std::string(id) + " is not after " + previous +
                               " (the rows must be grouped by id in the catalogue's order)");
    }
    if (id != previous) previous = id;
    if (id == station.id) {
      if (rows.empty()) firstLine = line;
      rows.append(text).append("\n");
    }
  };
  for (std::size_t offset = 0; offset < file->Size(); offset += Piece) {
    carried += file->Read(offset, Piece);
    std::size_t start = 0;
    for (std::size_t end; (end = carried.find('\n', start)) != std::string::npos; start = end + 1) {
      take(std::string_view(carried).substr(start, end - start));
    }
    carried.erase(0, start);
  }
  if (!carried.empty() || header) take(carried);
  if (rows.empty()) return;
  std::vector<CatalogueStation> one(1);
  one[0] = std::move(station);
  ReadExtraConstituentRows(rows, name, firstLine, one);
  station = std::move(one[0]);
}

StationLookUp LookUpOnce(const std::string& path, std::string_view id, CatalogueContent content) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  const std::optional<CatalogueFile> catalogueFile = CatalogueFile::Open(path);
  if (!catalogueFile) throw CatalogueError(path, 0, "cannot be read");
  const std::optional<CatalogueFile> subordinatesFile =
      CatalogueFile::Open((folder / SubordinatesFileName).string());
  const std::optional<CatalogueFile> shortIdsFile =
      CatalogueFile::Open((folder / ShortIdsFileName).string());
  const std::optional<CatalogueFile> constituentsFile =
      content == CatalogueContent::Everything
          ? CatalogueFile::Open((folder / ConstituentsFileName).string())
          : std::nullopt;
  FileLines catalogue(*catalogueFile);
  std::optional<FileLines> subordinates, shortIds;
  if (subordinatesFile) subordinates.emplace(*subordinatesFile);
  if (shortIdsFile) shortIds.emplace(*shortIdsFile);
  FileLines* subordinateLines = subordinates ? &*subordinates : nullptr;
  const auto readReference = [content](const CsvRecord& row, const std::string& name,
                                       CatalogueStation& station) {
    ReadCatalogueRow(row, name, content, station);
  };
  const auto find = [&](std::string_view wanted, CatalogueStation& station) {
    RowPlace place;
    const Found reference =
        ReadRowOf(&catalogue, wanted, CheckCatalogueHeader, readReference, station, &place);
    if (reference == Found::No) {
      return ReadRowOf(subordinateLines, wanted, CheckSubordinateHeader, ReadSubordinateRow,
                       station);
    }
    // An id in both files is given twice, as a whole read finds.
    CatalogueStation same;
    if (reference == Found::Yes && ReadRowOf(subordinateLines, wanted, CheckSubordinateHeader,
                                             ReadSubordinateRow, same) == Found::Yes) {
      throw CatalogueError(path, place.line, OrderFault(station.id, station.id));
    }
    return reference;
  };

  StationLookUp result;
  CatalogueStation station;
  Found found = find(id, station);
  if (found == Found::No) {
    if (const std::optional<std::string> longId =
            LongIdOf(shortIdsFile ? &*shortIdsFile : nullptr, id)) {
      found = find(*longId, station);
    }
  }
  if (found == Found::Unknown) return result;
  if (found == Found::No) {
    result.outcome = LookUpOutcome::NoSuchId;
    return result;
  }
  station.shortId = ShortIdOf(shortIds ? &*shortIds : nullptr, station.id);
  const bool complete =
      !station.subordinate || CheckReference(catalogue, subordinatesFile->Name(), station);
  if (!station.subordinate && content == CatalogueContent::Everything) {
    ReadExtraConstituentsOf(constituentsFile ? &*constituentsFile : nullptr, station);
  }
  // Every byte read is of one version of each file.
  for (const std::optional<CatalogueFile>* file :
       {&catalogueFile, &subordinatesFile, &shortIdsFile, &constituentsFile}) {
    if (*file) (*file)->CheckUnchanged();
  }
  if (!complete) return result;
  result.outcome = LookUpOutcome::Found;
  result.station = std::move(station);
  return result;
}

}  // namespace

StationLookUp LookUpStation(const std::string& path, std::string_view id,
                            CatalogueContent content) {
  return ReadUnchanged([&] { return LookUpOnce(path, id, content); });
}

}  // namespace tide
