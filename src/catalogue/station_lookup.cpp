#include "catalogue/station_lookup.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "catalogue/catalogue_row.hpp"
#include "catalogue/companion_file.hpp"
#include "catalogue/csv_records.hpp"
#include "catalogue/extra_constituents.hpp"
#include "catalogue/mapped_file.hpp"
#include "catalogue/subordinate_row.hpp"

namespace tide {

namespace {

// The id at the start of a line: up to the first comma or line end. Nothing
// for a quoted one, which halving cannot compare.
std::optional<std::string_view> IdAt(std::string_view text, std::size_t at) {
  if (at < text.size() && text[at] == '"') return std::nullopt;
  const std::size_t end = std::min(text.find_first_of(",\r\n", at), text.size());
  return text.substr(at, end - at);
}

std::size_t NextLine(std::string_view text, std::size_t at) {
  const std::size_t end = text.find('\n', at);
  return end == std::string_view::npos ? text.size() : end + 1;
}

// The first line from `body` on whose id is not before `id`, by halving the
// bytes (lo and hi are always line starts); nothing for a quoted id on the way.
std::optional<std::size_t> FirstLineNotBefore(std::string_view text, std::size_t body,
                                              std::string_view id) {
  std::size_t lo = body, hi = text.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    std::size_t line = mid == lo ? lo : NextLine(text, mid - 1);
    if (line >= hi) line = lo;
    const std::optional<std::string_view> key = IdAt(text, line);
    if (!key) return std::nullopt;
    if (*key < id) {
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

struct File {
  std::optional<MappedFile> mapped;
  std::string name;
  // Without a byte order mark, as a whole read takes it.
  std::string_view Text() const {
    std::string_view text = mapped ? mapped->Bytes() : std::string_view();
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
  }
};

// The file's header record, checked, and where its rows start.
template <typename Check>
std::size_t Header(const File& file, Check check) {
  CsvRecords records(file.Text(), file.name);
  CsvRecord header;
  if (!records.Next(header)) throw CatalogueError(file.name, 0, "the catalogue is empty");
  check(header, file.name);
  return NextLine(file.Text(), 0);
}

enum class Found { Yes, No, Unknown };

// The row of `id` into station: catalogue.csv's or subordinates.csv's.
template <typename Check, typename Read>
Found ReadRowOf(const File& file, std::string_view id, Check check, Read read,
                CatalogueStation& station) {
  // The optional files may be empty too, as a whole read takes them.
  if (!file.mapped || (file.Text().empty() && file.name.ends_with(SubordinatesFileName))) {
    return Found::No;
  }
  const std::size_t body = Header(file, check);
  const std::optional<std::size_t> at = FirstLineNotBefore(file.Text(), body, id);
  if (!at) return Found::Unknown;
  if (*at >= file.Text().size() || IdAt(file.Text(), *at) != id) return Found::No;
  CsvRecords records(file.Text().substr(*at), file.name, LineNumberAt(file.Text(), *at));
  CsvRecord row;
  records.Next(row);
  read(row, file.name, station);
  return Found::Yes;
}

// The long id of a short one: short_ids.csv is sorted by the long ids, so it
// is read through (a hundred kilobytes).
std::optional<std::string> LongIdOf(const File& shortIds, std::string_view shortId) {
  if (!shortIds.mapped) return std::nullopt;
  CsvRecords records(shortIds.Text(), shortIds.name);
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
std::string ShortIdOf(const File& shortIds, std::string_view id) {
  if (!shortIds.mapped) return "";
  const std::string_view text = shortIds.Text();
  const std::optional<std::size_t> at = FirstLineNotBefore(text, NextLine(text, 0), id);
  if (!at || *at >= text.size() || IdAt(text, *at) != id) return "";
  CsvRecords records(text.substr(*at), shortIds.name, LineNumberAt(text, *at));
  CsvRecord record;
  records.Next(record);
  return record.fields.size() == 2 ? std::string(record.fields[1]) : "";
}

// A subordinate's reference must be a reference station of its kind, as a
// whole read checks; false when that cannot be found by halving.
bool CheckReference(const File& catalogue, const std::string& subordinatesName,
                    const CatalogueStation& station) {
  CatalogueStation reference;
  const std::string& referenceId = station.subordinate->referenceId;
  const Found found = ReadRowOf(
      catalogue, referenceId, CheckCatalogueHeader,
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

// The station's rows of constituents.csv, found by halving; false when they
// cannot be.
bool ReadExtraConstituentsOf(const std::filesystem::path& folder, CatalogueStation& station) {
  const File constituents{
      MappedFile::Open((folder / ConstituentsFileName).string(), MappedPages::Touched),
      (folder / ConstituentsFileName).string()};
  if (!constituents.mapped) return true;
  const std::string_view text = constituents.Text();
  std::vector<CatalogueStation> one(1);
  one[0] = std::move(station);
  ReadExtraConstituents(text.substr(0, NextLine(text, 0)), constituents.name, one);
  const std::optional<std::size_t> at = FirstLineNotBefore(text, NextLine(text, 0), one[0].id);
  if (at) {
    std::size_t end = *at;
    while (end < text.size() && IdAt(text, end) == one[0].id) end = NextLine(text, end);
    ReadExtraConstituentRows(text.substr(*at, end - *at), constituents.name,
                             LineNumberAt(text, *at), one);
  }
  station = std::move(one[0]);
  return at.has_value();
}

}  // namespace

StationLookUp LookUpStation(const std::string& path, std::string_view id,
                            CatalogueContent content) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  File catalogue{MappedFile::Open(path, MappedPages::Touched), path};
  if (!catalogue.mapped) throw CatalogueError(path, 0, "cannot be read");
  RefuseUnreadableCompanion((folder / SubordinatesFileName).string());
  RefuseUnreadableCompanion((folder / ShortIdsFileName).string());
  File subordinates{
      MappedFile::Open((folder / SubordinatesFileName).string(), MappedPages::Touched),
      (folder / SubordinatesFileName).string()};
  File shortIds{MappedFile::Open((folder / ShortIdsFileName).string(), MappedPages::Touched),
                (folder / ShortIdsFileName).string()};
  const auto readReference = [content](const CsvRecord& row, const std::string& name,
                                       CatalogueStation& station) {
    ReadCatalogueRow(row, name, content, station);
  };
  const auto find = [&](std::string_view wanted, CatalogueStation& station) {
    const Found reference =
        ReadRowOf(catalogue, wanted, CheckCatalogueHeader, readReference, station);
    if (reference != Found::No) return reference;
    return ReadRowOf(subordinates, wanted, CheckSubordinateHeader, ReadSubordinateRow, station);
  };

  StationLookUp result;
  CatalogueStation station;
  Found found = find(id, station);
  if (found == Found::No) {
    if (const std::optional<std::string> longId = LongIdOf(shortIds, id)) {
      found = find(*longId, station);
    }
  }
  if (found == Found::Unknown) return result;
  if (found == Found::No) {
    result.outcome = LookUpOutcome::NoSuchId;
    return result;
  }
  station.shortId = ShortIdOf(shortIds, station.id);
  const bool complete = station.subordinate ? CheckReference(catalogue, subordinates.name, station)
                                            : content != CatalogueContent::Everything ||
                                                  ReadExtraConstituentsOf(folder, station);
  if (!complete) return result;
  result.outcome = LookUpOutcome::Found;
  result.station = std::move(station);
  return result;
}

}  // namespace tide
