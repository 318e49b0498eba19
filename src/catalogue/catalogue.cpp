/*
 * Builds the station catalogue from its CSV texts and looks stations up in it. ReadCatalogue loads
 * the files of one folder and hands their texts to ParseCatalogue, which merges reference and
 * subordinate rows into one list sorted by id, checks the links between them, and then adds short
 * ids and, when everything is wanted, the extra constituents. The later steps and FindById rely on
 * that sorted order. Bad input ends in a CatalogueError that names the file and, where there is
 * one, the line.
 */
#include "catalogue/catalogue.hpp"

#include <algorithm>
#include <filesystem>

#include "catalogue/catalogue_file.hpp"
#include "catalogue/catalogue_row.hpp"
#include "catalogue/csv_records.hpp"
#include "catalogue/extra_constituents.hpp"
#include "catalogue/short_ids.hpp"
#include "catalogue/subordinate_row.hpp"

namespace tide {

namespace {

// A leading UTF-8 byte order mark would otherwise become part of the first field and spoil the
// comparison of the header.
std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

// The rows of one of the two station files, read one by one.
class StationFile {
 public:
  // Checks the header and loads the first data row, so that from here on record_ holds the next
  // row not yet handed out. The file name is kept by reference and must outlive this object.
  StationFile(std::string_view text, const std::string& fileName, bool subordinates)
      : records_(WithoutByteOrderMark(text), fileName),
        fileName_(fileName),
        subordinates_(subordinates) {
    if (!records_.Next(record_)) {
      // Reference stations are required, but a subordinates text without any record just means
      // there are none; that is also how an absent file arrives here.
      if (!subordinates) throw CatalogueError(fileName, 0, "the catalogue is empty");
      done_ = true;
      return;
    }
    if (subordinates) {
      CheckSubordinateHeader(record_, fileName);
    } else {
      CheckCatalogueHeader(record_, fileName);
    }
    Advance();
  }

  bool Done() const { return done_; }
  // The view points into record_, so it is good only until the next ReadInto. Ask for it only
  // while Done() is false.
  std::string_view NextId() const { return record_.fields.empty() ? "" : record_.fields[0]; }

  // Call only while Done() is false. The row is parsed before Advance replaces record_ with the
  // one after it.
  void ReadInto(CatalogueStation& station, CatalogueContent content) {
    if (subordinates_) {
      ReadSubordinateRow(record_, fileName_, station);
    } else {
      ReadCatalogueRow(record_, fileName_, content, station);
    }
    Advance();
  }

 private:
  void Advance() { done_ = !records_.Next(record_); }

  CsvRecords records_;
  CsvRecord record_;
  const std::string& fileName_;
  bool subordinates_;
  bool done_ = false;
};

// The reference and subordinate stations in one list sorted by id: the two
// files are each sorted, so their rows are taken in turn, smaller id first.
void ReadStations(const CatalogueTexts& texts, CatalogueContent content, Catalogue& catalogue) {
  StationFile references(texts.catalogue, texts.catalogueName, false);
  StationFile subordinates(texts.subordinates, texts.subordinatesName, true);
  // The newline count is a cheap estimate of the number of rows; it only saves reallocations, and
  // the list still grows if it falls short.
  catalogue.stations.reserve(static_cast<std::size_t>(
      std::count(texts.catalogue.begin(), texts.catalogue.end(), '\n') +
      std::count(texts.subordinates.begin(), texts.subordinates.end(), '\n')));
  while (!references.Done() || !subordinates.Done()) {
    // With references a, c and a subordinate b, the rows come out as a, b, c. The choice is stored
    // because ReadInto moves NextId on, and the error below still needs to know which file the row
    // came from. On equal ids the subordinate goes first, so the duplicate is reported against the
    // reference file.
    const bool fromReferences =
        subordinates.Done() || (!references.Done() && references.NextId() < subordinates.NextId());
    CatalogueStation& station = catalogue.stations.emplace_back();
    (fromReferences ? references : subordinates).ReadInto(station, content);
    // Sorted, unique ids let FindById search by halves.
    const std::size_t count = catalogue.stations.size();
    // Comparing neighbours is enough to prove the whole list strictly increasing, and >= catches
    // duplicates as well as rows out of order.
    if (count > 1 && catalogue.stations[count - 2].id >= station.id) {
      const CatalogueStation& before = catalogue.stations[count - 2];
      throw CatalogueError(fromReferences ? texts.catalogueName : texts.subordinatesName,
                           station.line,
                           "id " + station.id + " is not after " + before.id +
                               " (the rows must be sorted by id, each id once)");
    }
  }
}

// A subordinate's reference must be a reference station of the catalogue.
void CheckReferences(const Catalogue& catalogue, const std::string& fileName) {
  // This needs the finished list, since a reference may sort after its subordinate.
  for (const CatalogueStation& station : catalogue.stations) {
    if (!station.subordinate) continue;
    const std::string& reference = station.subordinate->referenceId;
    const auto found = std::lower_bound(
        catalogue.stations.begin(), catalogue.stations.end(), reference,
        [](const CatalogueStation& s, const std::string& wanted) { return s.id < wanted; });
    // The lower bound is only the first id not less than the wanted one, so equality is tested
    // too. A subordinate may not refer to another subordinate, nor a tide station to a current
    // station.
    if (found == catalogue.stations.end() || found->id != reference || found->subordinate ||
        found->kind != station.kind) {
      throw CatalogueError(fileName, station.line,
                           "reference " + reference + " of " + station.id + " is no reference " +
                               (station.kind == CatalogueKind::Tide ? "tide" : "current") +
                               " station of the catalogue");
    }
  }
}

}  // namespace

std::string_view CatalogueStation::SourceStationId() const {
  // Cuts at the first slash only: "a/b/c" gives "b/c", and an id without a slash is returned
  // whole. The view refers to the station's own id and must not outlive it.
  const std::size_t slash = id.find('/');
  return slash == std::string::npos ? std::string_view(id) : std::string_view(id).substr(slash + 1);
}

Catalogue ParseCatalogue(const CatalogueTexts& texts, CatalogueContent content) {
  Catalogue catalogue;
  ReadStations(texts, content, catalogue);
  CheckReferences(catalogue, texts.subordinatesName);
  // Runs once the list is complete, because byShortId holds indexes into stations; inserting or
  // reordering stations afterwards would make them point at the wrong ones.
  ReadShortIds(WithoutByteOrderMark(texts.shortIds), texts.shortIdsName, catalogue);
  if (content == CatalogueContent::Everything) {
    ReadExtraConstituents(WithoutByteOrderMark(texts.constituents), texts.constituentsName,
                          catalogue.stations);
  }
  return catalogue;
}

Catalogue ParseCatalogue(std::string_view text, const std::string& fileName,
                         CatalogueContent content) {
  // The texts not set here stay empty, so the result has reference stations only.
  CatalogueTexts texts;
  texts.catalogue = text;
  texts.catalogueName = fileName;
  return ParseCatalogue(texts, content);
}

Catalogue ReadCatalogue(const std::string& path, CatalogueContent content) {
  return ReadUnchanged([&] {
    const std::optional<CatalogueFile> file = CatalogueFile::Open(path);
    if (!file) throw CatalogueError(path, 0, "cannot be read");
    // The other files are optional: a folder may hold a catalogue.csv alone.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const auto beside = [&](const char* name) { return (folder / name).string(); };
    const auto bytes = [](const std::optional<CatalogueFile>& read) {
      return read ? read->ReadAll() : std::string();
    };
    CatalogueTexts texts;
    // The bytes stay in locals of this lambda until ParseCatalogue has returned, so they outlast
    // any use that texts makes of them.
    const std::string catalogue = file->ReadAll();
    texts.catalogue = catalogue;
    texts.catalogueName = path;
    texts.subordinatesName = beside(SubordinatesFileName);
    texts.shortIdsName = beside(ShortIdsFileName);
    texts.constituentsName = beside(ConstituentsFileName);
    const std::string subordinates = bytes(CatalogueFile::Open(texts.subordinatesName));
    const std::string shortIds = bytes(CatalogueFile::Open(texts.shortIdsName));
    texts.subordinates = subordinates;
    texts.shortIds = shortIds;
    // A search reads no constituents: the file is not even opened.
    std::string constituents;
    if (content == CatalogueContent::Everything) {
      const std::optional<CatalogueFile> read = CatalogueFile::Open(texts.constituentsName);
      // Only a file that was opened has its header checked; a missing one leaves the text empty
      // and is no error.
      if (read) {
        constituents = read->ReadAll();
        RequireConstituentsHeader(constituents, texts.constituentsName);
      }
    }
    texts.constituents = constituents;
    return ParseCatalogue(texts, content);
  });
}

// Tries the full id first and the short id second, so a string that matches both gives the station
// with that full id. The pointer refers into the catalogue's vector and is valid only while that
// vector is unchanged.
const CatalogueStation* FindById(const Catalogue& catalogue, std::string_view id) {
  const auto found = std::lower_bound(
      catalogue.stations.begin(), catalogue.stations.end(), id,
      [](const CatalogueStation& station, std::string_view wanted) { return station.id < wanted; });
  if (found != catalogue.stations.end() && found->id == id) return &*found;
  // byShortId lists station indexes in the order of their short ids, so the search compares
  // through the index.
  const auto shortFound = std::lower_bound(catalogue.byShortId.begin(), catalogue.byShortId.end(),
                                           id, [&](std::size_t index, std::string_view wanted) {
                                             return catalogue.stations[index].shortId < wanted;
                                           });
  if (shortFound != catalogue.byShortId.end() && catalogue.stations[*shortFound].shortId == id) {
    return &catalogue.stations[*shortFound];
  }
  return nullptr;
}

std::string SubordinateMark(const CatalogueStation& station) {
  return station.subordinate ? "sub of " + station.subordinate->referenceId : std::string();
}

// Meant for a subordinate station, as the sentence calls it one in every case.
std::string SubordinateDescription(const CatalogueStation& station) {
  const bool tide = station.kind == CatalogueKind::Tide;
  const std::string reference = station.subordinate ? station.subordinate->referenceId : "";
  return station.id + " (" + station.name + ") is a subordinate station: its " +
         (tide ? "tides are" : "currents are") + " computed from " + reference + " by published " +
         (tide ? "time and height" : "time and speed") + " differences";
}

}  // namespace tide
