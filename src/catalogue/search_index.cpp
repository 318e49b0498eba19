/*
 * Builds a tab-separated text index of a catalogue and answers searches and id lookups from it
 * without parsing all the stations. SearchIndexText reads the catalogue whole, then writes a
 * signature line with file sizes and, for each station, a line with byte offsets, line numbers and
 * folded text. Readers compare the signature line with the sizes the files have now, pick lines by
 * id or by words, and for a search read the rows those lines point at. An index that does not fit
 * gives no answer, and ReadForWords then reads the whole catalogue instead. Writer and parser
 * share one field order, so they must change together.
 */
#include "catalogue/search_index.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <memory>
#include <vector>

#include "catalogue/catalogue_file.hpp"
#include "catalogue/catalogue_row.hpp"
#include "catalogue/csv_records.hpp"
#include "catalogue/file_lines.hpp"
#include "catalogue/station_choice.hpp"
#include "catalogue/subordinate_row.hpp"
#include "catalogue/text_folding.hpp"
#include "catalogue/text_scan.hpp"

namespace tide {

namespace {

// Part of the first line, which readers compare as a whole. A change to the layout of the lines
// needs a change here too: it makes indexes already written unusable, so that searches fall back
// to a whole read.
constexpr std::string_view Signature = "tidepred search index 1";

// Only the directory of path counts: "data/catalogue.csv" gives "data/search_index.tsv", and a
// bare "catalogue.csv" gives the name alone, relative to the working directory.
std::string Beside(const std::string& path, const char* name) {
  return (std::filesystem::path(path).parent_path() / name).string();
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

// The byte offset of each line's start, line 1 first.
std::vector<std::size_t> LineStarts(std::string_view text) {
  // A text that ends with a line feed gets one start more, equal to its size: "a\nb\n" gives 0, 2
  // and 4. Users of the starts have to check for that last one.
  std::vector<std::size_t> starts{0};
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
    starts.push_back(at + 1);
  return starts;
}

// A missing file counts as 0 bytes, so an index made without the optional files stays usable until
// one of them appears with something in it.
std::size_t FileSize(const std::string& name) {
  const std::optional<CatalogueFile> file = CatalogueFile::Open(name);
  return file ? file->Size() : 0;
}

// Writer and readers both build the line here, so that it can be compared byte for byte. Sizes say
// nothing of contents, which is why RowAt checks each row again.
std::string SizesLine(const std::string& path) {
  return std::string(Signature) + "\t" + CatalogueFileName + " " + std::to_string(FileSize(path)) +
         "\t" + SubordinatesFileName + " " +
         std::to_string(FileSize(Beside(path, SubordinatesFileName))) + "\t" + ShortIdsFileName +
         " " + std::to_string(FileSize(Beside(path, ShortIdsFileName))) + "\t" +
         ConstituentsFileName + " " + std::to_string(FileSize(Beside(path, ConstituentsFileName)));
}

std::string FileText(const std::string& name) {
  const std::optional<CatalogueFile> file = CatalogueFile::Open(name);
  return file ? file->ReadAll() : std::string();
}

void AddField(std::string& line, const std::string& field, const CatalogueStation& station) {
  // The readers split on tabs and line feeds with no escaping, so one such character in a field
  // would shift all that follows. The build fails rather than alter the text.
  if (field.find_first_of("\t\n\r") != std::string::npos) {
    throw CatalogueError(SearchIndexFileName, 0,
                         "a field of " + station.id + " holds a tab or a line end");
  }
  line += '\t';
  line += field;
}

// One line of the index: where a station's rows are, and its folded text.
struct IndexLine {
  // The three views point into the text that was parsed, which must outlive this struct.
  // LookUpOnce therefore copies them into strings before it returns.
  std::string_view id;
  CatalogueKind kind = CatalogueKind::Tide;
  bool subordinate = false;
  std::size_t offset = 0;
  int line = 0;
  std::size_t constituentsOffset = 0;
  int constituentsLine = 0;
  std::size_t constituentsCount = 0;
  std::string_view shortId;
  std::string_view text;  // the folded fields, from the name on
};

std::optional<std::size_t> Whole(std::string_view text) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so the end is compared too: "12a" is
  // refused, as are "-1", an empty field and a number too large for size_t.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Fields up to the tab, one at a time.
std::string_view TakeField(std::string_view& rest) {
  // Without a tab the field is all that is left, and rest becomes empty: "a\tb" gives "a", then
  // "b", then empty fields. An empty result alone does not tell a missing field from an empty one.
  const std::size_t tab = std::min(rest.find('\t'), rest.size());
  const std::string_view field = rest.substr(0, tab);
  rest.remove_prefix(std::min(tab + 1, rest.size()));
  return field;
}

std::optional<IndexLine> ParseIndexLine(std::string_view text) {
  IndexLine line;
  std::string_view rest = text;
  line.id = TakeField(rest);
  const std::string_view kind = TakeField(rest);
  // The two letters stand for kind and file: "cs" is a current station whose row is in the
  // subordinates file, "tr" a tide station in the catalogue file.
  if (line.id.empty() || kind.size() != 2 || (kind[0] != 't' && kind[0] != 'c') ||
      (kind[1] != 'r' && kind[1] != 's'))
    return std::nullopt;
  line.kind = kind[0] == 't' ? CatalogueKind::Tide : CatalogueKind::Current;
  line.subordinate = kind[1] == 's';
  const std::optional<std::size_t> offset = Whole(TakeField(rest));
  const std::optional<std::size_t> number = Whole(TakeField(rest));
  const std::optional<std::size_t> constituentsOffset = Whole(TakeField(rest));
  const std::optional<std::size_t> constituentsLine = Whole(TakeField(rest));
  const std::optional<std::size_t> constituentsCount = Whole(TakeField(rest));
  // Line numbers are narrowed to int below, and this limit keeps them in its range. A station's
  // own line cannot be 0, but its constituents line can: that is what the writer puts for a
  // station without such rows.
  constexpr std::size_t MostLines = 1u << 30;
  if (!offset || !number || *number == 0 || *number > MostLines || !constituentsOffset ||
      !constituentsLine || *constituentsLine > MostLines || !constituentsCount)
    return std::nullopt;
  line.offset = *offset;
  line.line = static_cast<int>(*number);
  line.constituentsOffset = *constituentsOffset;
  line.constituentsLine = static_cast<int>(*constituentsLine);
  line.constituentsCount = *constituentsCount;
  line.shortId = TakeField(rest);
  // Left unsplit, tabs included, so that one find per word covers all the folded fields.
  line.text = rest;
  return line;
}

// MayMatch and the choice of the anchor in ReadThroughIndex must agree on these words: a current
// station can meet them without having them in its text.
bool SaysCurrent(const std::string& word) {
  return word == "current" || word == "currents";
}

// Whether a station may match: every word stands in its folded text, or
// asks for a current and it is one. A superset of FindStations' matches.
bool MayMatch(const IndexLine& line, const std::vector<std::string>& words,
              const StationQuery& query) {
  if (query.kind && line.kind != *query.kind) return false;
  return std::all_of(words.begin(), words.end(), [&](const std::string& word) {
    return line.text.find(word) != std::string_view::npos ||
           (SaysCurrent(word) && line.kind == CatalogueKind::Current);
  });
}

// A station's row, read where the index says it is; nothing when it is not
// there (an index of other files).
std::optional<CatalogueStation> RowAt(FileLines& lines, const IndexLine& line) {
  if (line.offset >= lines.Size()) return std::nullopt;
  // An offset that does not follow a line feed falls inside a line, so the index belongs to other
  // contents. Offset 0 has no byte before it to test.
  if (line.offset > 0 && lines.Text(line.offset - 1, line.offset) != "\n") return std::nullopt;
  const std::string text = lines.Text(line.offset, lines.NextLine(line.offset));
  // The comma is part of the comparison, so that the id "12" does not accept a row that begins
  // "123,".
  if (!text.starts_with(std::string(line.id) + ",") || FileLines::OpensQuote(text)) {
    return std::nullopt;
  }
  CsvRecords records(text, lines.Name(), line.line);
  CsvRecord row;
  if (!records.Next(row)) return std::nullopt;
  CatalogueStation station;
  if (line.subordinate) {
    ReadSubordinateRow(row, lines.Name(), station);
  } else {
    ReadCatalogueRow(row, lines.Name(), CatalogueContent::Descriptions, station);
  }
  if (station.id != line.id || station.kind != line.kind) return std::nullopt;
  // The row readers are given no short ids, so it comes from the index line.
  station.shortId = std::string(line.shortId);
  return station;
}

// The folded fields of an index line's text: name, locality, region,
// region code, country, id (then the short id).
std::optional<FoldedFields> FieldsOf(const IndexLine& line) {
  std::string_view rest = line.text;
  std::array<std::string_view, 6> fields;
  for (std::string_view& field : fields) {
    // The line ended before its sixth field. Empty fields in the middle pass, because their tabs
    // are still in rest.
    if (rest.empty() && &field != &fields.front()) return std::nullopt;
    field = TakeField(rest);
  }
  return FoldedFields{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

// A catalogue of the stations whose index lines may match the words (see
// MayMatch); choosing, only the station ChooseStation would choose when the
// index shows that it alone can be chosen.
std::optional<Catalogue> ReadThroughIndex(const std::string& path,
                                          const std::vector<std::string>& words,
                                          const StationQuery& query, bool choosing) {
  const std::optional<CatalogueFile> indexFile =
      CatalogueFile::Open(Beside(path, SearchIndexFileName));
  if (!indexFile) return std::nullopt;
  // Read as it is, uncleared: the index is most of what a search reads.
  const std::size_t size = indexFile->Size();
  // The lines kept in matched are views into this buffer, so it has to live until the rows are
  // read.
  const std::unique_ptr<char[]> bytes(new char[size]);
  if (indexFile->ReadInto(0, bytes.get(), size) != size) return std::nullopt;
  indexFile->CheckUnchanged();
  const std::string_view all(bytes.get(), size);
  const std::size_t firstEnd = std::min(all.find('\n'), all.size());
  if (all.substr(0, firstEnd) != SizesLine(path)) return std::nullopt;

  const std::optional<CatalogueFile> catalogueFile = CatalogueFile::Open(path);
  if (!catalogueFile) throw CatalogueError(path, 0, "cannot be read");
  const std::optional<CatalogueFile> subordinatesFile =
      CatalogueFile::Open(Beside(path, SubordinatesFileName));
  FileLines references(*catalogueFile);
  std::optional<FileLines> subordinates;
  if (subordinatesFile) subordinates.emplace(*subordinatesFile);
  bool referenceHeader = false, subordinateHeader = false;

  Catalogue catalogue;
  // Choosing, the standing of each match is taken from the index's folded
  // fields, as FindStations takes it from the rows' (and a position ranks
  // by distance, which needs the rows).
  choosing = choosing && !query.near;
  std::vector<IndexLine> matched;
  std::optional<MatchStanding> best;
  std::size_t bestCount = 0, chosen = 0;
  // The lines that hold the longest word are found by searching the whole
  // index for it; only they are read. Words that ask for a current are met
  // by a current's kind as well, so they cannot lead.
  std::string_view anchor;
  // A line without the anchor cannot match, so whole stretches of the index can be skipped, and
  // the longest word tends to skip most. When all the words ask for a current there is no anchor
  // and each line is parsed.
  for (const std::string& word : words) {
    if (!SaysCurrent(word) && word.size() > anchor.size()) anchor = word;
  }
  const std::size_t body = firstEnd + 1;
  for (std::size_t at = body; at < all.size();) {
    if (!anchor.empty()) {
      const std::size_t hit = FindText(all, anchor, at);
      if (hit == std::string_view::npos) break;
      // From the hit back to the start of its line: with a hit at 230 and the last line feed
      // before it at 199, parsing starts at 200. The hit may lie in the id or short id ahead of
      // the folded text, so MayMatch still decides.
      const std::size_t lineFeed = all.rfind('\n', hit);
      at = std::max(at, lineFeed == std::string_view::npos ? body : lineFeed + 1);
    }
    const std::size_t end = std::min(all.find('\n', at), all.size());
    const std::optional<IndexLine> line = ParseIndexLine(all.substr(at, end - at));
    at = end + 1;
    // One damaged line gives up the whole index, since skipping it could lose a match unnoticed.
    if (!line) return std::nullopt;
    if (!MayMatch(*line, words, query)) continue;
    if (choosing) {
      const std::optional<FoldedFields> fields = FieldsOf(*line);
      if (!fields) return std::nullopt;
      const std::optional<MatchStanding> standing =
          StandingOf(*fields, {line->id, line->kind, line->subordinate}, words);
      // MayMatch lets through more than the real matches; a line without a standing is none and
      // must not count towards a sole match.
      if (!standing) continue;
      // The smaller standing is better. With standings 3, 2, 2 the second line becomes best and
      // sets chosen to 1, the place push_back is about to give it; the third raises bestCount to
      // 2, so no line stands best alone.
      if (!best || *standing < *best) {
        best = standing;
        bestCount = 0;
        chosen = matched.size();
      }
      if (*standing == *best) ++bestCount;
    }
    matched.push_back(*line);
  }
  // A choice the index shows needs that station's row alone.
  if (choosing && !matched.empty() &&
      (matched.size() == 1 || (ClearChoice(*best) && bestCount == 1))) {
    // The braces copy the chosen line before matched is overwritten. With a single match chosen is
    // 0. In the other cases all the matches stay, for ChooseStation to weigh.
    matched = {matched[chosen]};
  }

  for (const IndexLine& line : matched) {
    if (line.subordinate && !subordinates) return std::nullopt;
    FileLines& lines = line.subordinate ? *subordinates : references;
    // A reference, so that each file's header is checked once, before its first row, and not at
    // all when no match needs that file.
    bool& headerChecked = line.subordinate ? subordinateHeader : referenceHeader;
    if (!headerChecked) {
      const std::string header = lines.Text(0, lines.NextLine(0));
      CsvRecords records(header, lines.Name());
      CsvRecord record;
      if (!records.Next(record)) return std::nullopt;
      if (line.subordinate) {
        CheckSubordinateHeader(record, lines.Name());
      } else {
        CheckCatalogueHeader(record, lines.Name());
      }
      headerChecked = true;
    }
    std::optional<CatalogueStation> station = RowAt(lines, line);
    if (!station) return std::nullopt;
    // Ids must rise strictly, as in the index's own order; a repeated or misplaced id means the
    // index cannot be used.
    if (!catalogue.stations.empty() && catalogue.stations.back().id >= station->id)
      return std::nullopt;
    // Holds positions in stations, taken before the push, and leaves out stations without a short
    // id. The sort below orders these positions by short id and leaves the stations where they
    // are.
    if (!station->shortId.empty()) catalogue.byShortId.push_back(catalogue.stations.size());
    catalogue.stations.push_back(std::move(*station));
  }
  std::sort(catalogue.byShortId.begin(), catalogue.byShortId.end(),
            [&](std::size_t a, std::size_t b) {
              return catalogue.stations[a].shortId < catalogue.stations[b].shortId;
            });
  // Checked after the last row is read, so that the check covers all the reads above.
  catalogueFile->CheckUnchanged();
  if (subordinatesFile) subordinatesFile->CheckUnchanged();
  indexFile->CheckUnchanged();
  return catalogue;
}

IndexLookUp LookUpOnce(const std::string& path, std::string_view id) {
  IndexLookUp result;
  const std::optional<CatalogueFile> indexFile =
      CatalogueFile::Open(Beside(path, SearchIndexFileName));
  // The early returns leave the answer at its default, Unusable, which differs from NoSuchId: that
  // is given only after the sizes have agreed.
  if (!indexFile) return result;
  FileLines lines(*indexFile, '\t');
  const std::size_t body = lines.NextLine(0);
  std::string sizes = lines.Text(0, body);
  // The text runs up to the second line, so it includes the line feed, which SizesLine does not
  // have.
  if (sizes.ends_with('\n')) sizes.pop_back();
  if (sizes != SizesLine(path)) return result;
  const std::optional<std::size_t> at = lines.FirstLineNotBefore(body, id);
  if (!at) return result;
  // The search gives the first line whose id is not before the wanted one, which may be a later id
  // or the end of the file. The end is tested first, as there is no id to read there.
  if (*at >= lines.Size() || lines.IdAt(*at) != id) {
    result.answer = IndexAnswer::NoSuchId;
    return result;
  }
  const std::string text = lines.LineFrom(*at);
  const std::optional<IndexLine> line = ParseIndexLine(text);
  if (!line) return result;
  indexFile->CheckUnchanged();
  result.answer = IndexAnswer::Found;
  result.station = {std::string(line->id),
                    std::string(line->shortId),
                    line->kind,
                    line->subordinate,
                    line->offset,
                    line->line,
                    line->constituentsOffset,
                    line->constituentsLine,
                    line->constituentsCount};
  return result;
}

}  // namespace

IndexLookUp LookUpSearchIndex(const std::string& path, std::string_view id) {
  return ReadUnchanged([&] { return LookUpOnce(path, id); });
}

std::string SearchIndexText(const std::string& path) {
  // Read whole, so that an index is made only of files that read.
  const Catalogue catalogue = ReadCatalogue(path);
  const std::vector<std::size_t> referenceStarts = LineStarts(WithoutByteOrderMark(FileText(path)));
  const std::vector<std::size_t> subordinateStarts =
      LineStarts(WithoutByteOrderMark(FileText(Beside(path, SubordinatesFileName))));
  // Kept in a variable because the view below is used throughout the loop. The two texts above can
  // be temporaries: LineStarts keeps offsets, not views.
  const std::string constituentsText = FileText(Beside(path, ConstituentsFileName));
  const std::string_view constituents = WithoutByteOrderMark(constituentsText);
  const std::vector<std::size_t> constituentStarts = LineStarts(constituents);
  // Moves forward only, through all the stations, so the groups of constituent rows have to come
  // in the same id order as the stations.
  std::size_t nextConstituent = 1;  // the line index after the header
  std::string text = SizesLine(path) + "\n";
  for (const CatalogueStation& station : catalogue.stations) {
    const bool subordinate = station.subordinate != nullptr;
    const std::vector<std::size_t>& starts = subordinate ? subordinateStarts : referenceStarts;
    // The station's rows of constituents.csv: the next ones, grouped by id.
    std::size_t first = 0, firstLine = 0, count = 0;
    const auto idOfLine = [&](std::size_t index) {
      const std::string_view row = constituents.substr(constituentStarts[index]);
      return row.substr(0, std::min(row.find(','), row.size()));
    };
    while (!station.extraConstituents.empty() && nextConstituent < constituentStarts.size() &&
           constituentStarts[nextConstituent] < constituents.size() &&
           count < station.extraConstituents.size()) {
      if (idOfLine(nextConstituent) == station.id) {
        if (count == 0) {
          first = constituentStarts[nextConstituent];
          firstLine = nextConstituent + 1;
        }
        ++count;
      } else if (count > 0) {
        // Leaves without advancing, so that the next station can still begin at this row.
        break;
      }
      ++nextConstituent;
    }
    std::string line = station.id;
    line += '\t';
    line += station.kind == CatalogueKind::Tide ? 't' : 'c';
    line += subordinate ? 's' : 'r';
    // Order matters: ParseIndexLine takes offset, line, constituents offset, constituents line and
    // count in turn. Lines count from 1 and starts from 0, hence the minus 1.
    for (const std::size_t number :
         {starts.at(static_cast<std::size_t>(station.line - 1)),
          static_cast<std::size_t>(station.line), first, firstLine, count}) {
      line += '\t' + std::to_string(number);
    }
    // Written unfolded, because lookups and rows hand it back as the station's short id; the
    // folded one at the end of the line serves searching.
    AddField(line, station.shortId, station);
    // FieldsOf takes the first six of these by position, so their order is fixed.
    for (const std::string* field :
         {&station.name, &station.locality, &station.region, &station.regionCode, &station.country,
          &station.id, &station.shortId}) {
      AddField(line, FoldForSearch(*field), station);
    }
    text += line + "\n";
  }
  return text;
}

namespace {

Catalogue ReadForWords(const std::string& path, const StationQuery& query, bool choosing) {
  const std::vector<std::string> words = SearchWords(query.words);
  // Without words every station of the kind is a match: read them all.
  if (!words.empty() && words.size() <= MostSearchWords) {
    // Nothing found here means an index that cannot be used, not a search without matches: that
    // gives an empty catalogue, which is returned as the answer.
    std::optional<Catalogue> found =
        ReadUnchanged([&] { return ReadThroughIndex(path, words, query, choosing); });
    if (found) return std::move(*found);
  }
  return ReadCatalogue(path, CatalogueContent::Descriptions);
}

}  // namespace

Catalogue ReadCatalogueForSearch(const std::string& path, const StationQuery& query) {
  return ReadForWords(path, query, false);
}

Catalogue ReadCatalogueForChoice(const std::string& path, const StationQuery& query) {
  return ReadForWords(path, query, true);
}

}  // namespace tide
