#include "catalogue/station_lookup.hpp"

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "catalogue/catalogue_file.hpp"
#include "catalogue/catalogue_row.hpp"
#include "catalogue/csv_records.hpp"
#include "catalogue/extra_constituents.hpp"
#include "catalogue/file_lines.hpp"
#include "catalogue/search_index.hpp"
#include "catalogue/subordinate_row.hpp"

namespace tide {

namespace {

std::string OrderFault(const std::string& id, const std::string& before) {
  return "id " + id + " is not after " + before + " (the rows must be sorted by id, each id once)";
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of("\r\n") == std::string_view::npos;
}

// The file's header record, checked, and where its rows start; nothing for a
// file of blank lines alone. Blank lines before it are passed over, as a
// whole read passes them.
template <typename Check>
std::optional<std::size_t> Header(FileLines& lines, Check check) {
  for (std::size_t at = 0; at < lines.Size();) {
    const std::size_t next = lines.NextLine(at);
    const std::string header = lines.Text(at, next);
    if (!IsBlank(header)) {
      CsvRecords records(header, lines.Name(), lines.LineNumberAt(at));
      CsvRecord record;
      records.Next(record);
      check(record, lines.Name());
      return next;
    }
    at = next;
  }
  return std::nullopt;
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
  if (lines == nullptr) return Found::No;
  const std::optional<std::size_t> body = Header(*lines, check);
  if (!body) {
    // The subordinates may be empty, as a whole read takes them.
    if (lines->Name().ends_with(SubordinatesFileName)) return Found::No;
    throw CatalogueError(lines->Name(), 0, "the catalogue is empty");
  }
  const std::optional<std::size_t> at = lines->FirstLineNotBefore(*body, id);
  if (!at) return Found::Unknown;
  if (*at >= lines->Size() || lines->IdAt(*at) != id) return Found::No;
  const std::size_t next = lines->NextLine(*at);
  const int line = lines->LineNumberAt(*at);
  if (next < lines->Size() && lines->IdAt(next) == id) {
    throw CatalogueError(lines->Name(), line + 1, OrderFault(std::string(id), std::string(id)));
  }
  const std::string text = lines->Text(*at, next);
  if (FileLines::OpensQuote(text)) return Found::Unknown;  // a record of several lines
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
  // A file that does not hold the text at all is not read as rows (every
  // search's words are asked first whether they are an id).
  const std::size_t size = shortIds->Size();
  const std::unique_ptr<char[]> bytes(new char[size]);
  shortIds->ReadInto(0, bytes.get(), size);
  if (shortId.empty() || ::memmem(bytes.get(), size, shortId.data(), shortId.size()) == nullptr) {
    return std::nullopt;
  }
  const std::string text(bytes.get(), size);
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
  const std::optional<std::size_t> body =
      Header(*shortIds, [](const CsvRecord& header, const std::string& name) {
        if (header.fields != std::vector<std::string_view>{"id", "short_id"}) {
          throw CatalogueError(name, header.line, "not a short ids header: it must be id,short_id");
        }
      });
  if (!body) return "";
  const std::optional<std::size_t> at = shortIds->FirstLineNotBefore(*body, id);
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

// The rows of constituents.csv, one line at a time: whether each one's id is
// that of the line before is a comparison of its first bytes, so a pass over
// the file's 40,000 lines costs little more than reading it.
class ConstituentIdOrder {
 public:
  ConstituentIdOrder(const std::string& fileName, const std::string& id)
      : fileName_(fileName), id_(id) {}

  void Take(std::string_view text) {
    ++line_;
    if (!headerSeen_) {
      if (IsBlank(text)) return;  // passed over, as a whole read does
      headerSeen_ = true;
      return Header(text);
    }
    const bool same = text.size() > run_.size() && text[run_.size()] == ',' &&
                      text.compare(0, run_.size(), run_) == 0;
    if (!same) {
      const std::string_view id = text.substr(0, std::min(text.find(','), text.size()));
      if (id.empty() || id == "\r") return;  // a blank line, passed over as a whole read does
      if (id < run_) {
        throw CatalogueError(fileName_, line_,
                             "id " + std::string(id) + " is not after " + run_ +
                                 " (the rows must be grouped by id in the catalogue's order)");
      }
      run_.assign(id);
      inStation_ = id == id_;
      if (inStation_ && rows_.empty()) firstLine_ = line_;
    }
    if (inStation_) rows_.append(text).append("\n");
  }

  // After the last line: the station's rows, and the line they start on.
  void Finish() {
    if (!headerSeen_) RequireConstituentsHeader("", fileName_);
  }
  const std::string& Rows() const { return rows_; }
  int FirstLine() const { return firstLine_; }

 private:
  void Header(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    RequireConstituentsHeader(text, fileName_);
    std::vector<CatalogueStation> none;
    ReadExtraConstituents(text, fileName_, none);
  }

  const std::string& fileName_;
  const std::string& id_;
  std::string run_, rows_;
  int line_ = 0, firstLine_ = 0;
  bool headerSeen_ = false, inStation_ = false;
};

// The station's rows of constituents.csv. The file is read through, by
// pieces, its ids compared line by line: a file out of order anywhere is
// refused, as a whole read refuses it, for halving it would lose a station's
// rows without a word. Only the station's rows are kept and read.
void ReadExtraConstituentsOf(const CatalogueFile* file, CatalogueStation& station) {
  if (file == nullptr) return;
  constexpr std::size_t Piece = 1 << 16;
  ConstituentIdOrder order(file->Name(), station.id);
  // A line longer than a piece is carried over whole into a larger buffer.
  std::string carried;
  const std::unique_ptr<char[]> buffer(new char[Piece]);
  for (std::size_t offset = 0; offset < file->Size();) {
    const std::size_t got = file->ReadInto(offset, buffer.get(), Piece);
    offset += got;
    std::string_view piece(buffer.get(), got);
    if (!carried.empty()) {
      const std::size_t end = piece.find('\n');
      carried.append(piece.substr(0, end));
      if (end == std::string_view::npos) continue;
      order.Take(carried);
      carried.clear();
      piece.remove_prefix(end + 1);
    }
    for (std::size_t end; (end = piece.find('\n')) != std::string_view::npos;) {
      order.Take(piece.substr(0, end));
      piece.remove_prefix(end + 1);
    }
    carried.assign(piece);
  }
  if (!carried.empty()) order.Take(carried);
  order.Finish();
  if (order.Rows().empty()) return;
  std::vector<CatalogueStation> one(1);
  one[0] = std::move(station);
  ReadExtraConstituentRows(order.Rows(), file->Name(), order.FirstLine(), one);
  station = std::move(one[0]);
}

// The row at offset when it is the row of id: a line start whose first field
// is the id. Nothing otherwise (an index made of other files).
std::optional<std::string> RowTextAt(FileLines& lines, std::size_t offset, std::string_view id) {
  if (offset == 0 || offset >= lines.Size() || lines.Text(offset - 1, offset) != "\n") {
    return std::nullopt;
  }
  std::string text = lines.Text(offset, lines.NextLine(offset));
  if (!text.starts_with(std::string(id) + ",") || FileLines::OpensQuote(text)) return std::nullopt;
  return text;
}

// The station's rows of constituents.csv where the index says they are,
// checked to be all of them (the lines around are other stations'); false
// when they are not so, and the file must be read through.
bool ReadIndexedConstituents(const CatalogueFile* file, const IndexedStation& entry,
                             CatalogueStation& station) {
  if (file == nullptr) return entry.constituentsCount == 0;
  FileLines lines(*file);
  const std::size_t body = lines.NextLine(0);
  const std::string header = lines.Text(0, body);
  if (IsBlank(header)) return false;  // a file the index was not made of
  RequireConstituentsHeader(header, file->Name());
  std::vector<CatalogueStation> one(1);
  ReadExtraConstituents(header, file->Name(), one);
  const std::string start = station.id + ",";
  const auto holdsStation = [&](std::size_t at) {
    return at < lines.Size() && lines.Text(at, at + start.size()) == start;
  };
  if (entry.constituentsCount == 0) {
    const std::optional<std::size_t> at = lines.FirstLineNotBefore(body, station.id);
    return at && !holdsStation(*at);
  }
  const std::size_t first = entry.constituentsOffset;
  if (first < body || !RowTextAt(lines, first, station.id)) return false;
  std::size_t end = first;
  for (std::size_t row = 0; row < entry.constituentsCount; ++row) {
    if (!holdsStation(end)) return false;
    end = lines.NextLine(end);
  }
  if (holdsStation(end)) return false;
  if (first > body) {
    // The line before: its start is the last line end before it.
    const std::size_t from = first - std::min<std::size_t>(first - body, 4096);
    const std::string before = lines.Text(from, first - 1);
    const std::size_t lineEnd = before.rfind('\n');
    if (lineEnd == std::string::npos && from > body) return false;
    if (holdsStation(lineEnd == std::string::npos ? from : from + lineEnd + 1)) return false;
  }
  one[0] = std::move(station);
  ReadExtraConstituentRows(lines.Text(first, end), file->Name(), entry.constituentsLine, one);
  station = std::move(one[0]);
  return true;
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

  // Through the search index when it is one of these files: the rows are
  // read where it says, and checked to be there.
  std::optional<IndexedStation> entry;
  const auto findIndexed = [&](std::string_view wanted, CatalogueStation& station) {
    // Only a row found where the index says is its answer: an id it lacks
    // is looked for in the files themselves.
    const IndexLookUp indexed = LookUpSearchIndex(path, wanted);
    const IndexedStation& found = indexed.station;
    FileLines* lines = found.subordinate ? subordinateLines : &catalogue;
    if (indexed.answer != IndexAnswer::Found || lines == nullptr) return Found::Unknown;
    const std::optional<std::size_t> body = found.subordinate
                                                ? Header(*lines, CheckSubordinateHeader)
                                                : Header(*lines, CheckCatalogueHeader);
    if (!body) return Found::Unknown;
    const std::optional<std::string> text = RowTextAt(*lines, found.offset, found.id);
    if (!text) return Found::Unknown;
    CsvRecords records(*text, lines->Name(), found.line);
    CsvRecord row;
    records.Next(row);
    if (found.subordinate) {
      ReadSubordinateRow(row, lines->Name(), station);
    } else {
      readReference(row, lines->Name(), station);
    }
    if (station.kind != found.kind) return Found::Unknown;
    entry = found;
    return Found::Yes;
  };
  const auto findAny = [&](std::string_view wanted, CatalogueStation& station) {
    const Found indexed = findIndexed(wanted, station);
    if (indexed != Found::Unknown) return indexed;
    entry.reset();
    station = CatalogueStation();
    return find(wanted, station);
  };

  StationLookUp result;
  CatalogueStation station;
  Found found = findAny(id, station);
  if (found == Found::No) {
    if (const std::optional<std::string> longId =
            LongIdOf(shortIdsFile ? &*shortIdsFile : nullptr, id)) {
      found = findAny(*longId, station);
    }
  }
  if (found == Found::Unknown) return result;
  if (found == Found::No) {
    result.outcome = LookUpOutcome::NoSuchId;
    return result;
  }
  station.shortId = entry ? entry->shortId : ShortIdOf(shortIds ? &*shortIds : nullptr, station.id);
  const bool complete =
      !station.subordinate || CheckReference(catalogue, subordinatesFile->Name(), station);
  if (!station.subordinate && content == CatalogueContent::Everything) {
    const CatalogueFile* constituents = constituentsFile ? &*constituentsFile : nullptr;
    if (!entry || !ReadIndexedConstituents(constituents, *entry, station)) {
      ReadExtraConstituentsOf(constituents, station);
    }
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
