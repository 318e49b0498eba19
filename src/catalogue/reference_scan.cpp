#include "catalogue/reference_scan.hpp"

#include <algorithm>
#include <memory>

#include "catalogue/catalogue_file.hpp"
#include "catalogue/catalogue_row.hpp"
#include "catalogue/csv_records.hpp"

namespace tide {

namespace {

bool IsBlank(std::string_view line) {
  return line.find_first_not_of("\r\n") == std::string_view::npos;
}

// The records of catalogue.csv one by one as the file is read by pieces: a
// record is a line, or the lines up to the one that closes a quoted field.
// Only the rows whose ids are wanted are read as rows.
class ReferenceRows {
 public:
  ReferenceRows(const std::string& fileName, const std::function<bool(std::string_view)>& wanted,
                CatalogueContent content)
      : fileName_(fileName), wanted_(wanted), content_(content) {}

  void TakeLine(std::string_view line) {
    ++line_;
    if (record_.empty()) {
      if (IsBlank(line)) return;
      first_ = line_;
      // Nearly every line is a record without a quote: taken as it is.
      if (line.find('"') == std::string_view::npos) return Take(line);
    } else {
      record_ += '\n';
    }
    record_ += line;
    quotes_ += static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
    if (quotes_ % 2 == 1) return;  // a quoted field goes on
    Take(record_);
    record_.clear();
    quotes_ = 0;
  }

  std::vector<CatalogueStation> Finish() {
    if (!record_.empty()) Take(record_);  // a quote not closed: the reader says so
    if (!header_) throw CatalogueError(fileName_, 0, "the catalogue is empty");
    return std::move(found_);
  }

 private:
  void Take(std::string_view text) {
    if (!header_) {
      CsvRecords records(text, fileName_, first_);
      records.Next(row_);
      CheckCatalogueHeader(row_, fileName_);
      header_ = true;
      return;
    }
    const bool plain = !text.starts_with('"');
    const std::string_view id = text.substr(0, std::min(text.find(','), text.size()));
    if (plain && !wanted_(id)) return;
    CsvRecords records(text, fileName_, first_);
    records.Next(row_);
    if (row_.fields.empty() || !wanted_(row_.fields[0])) return;
    ReadCatalogueRow(row_, fileName_, content_, found_.emplace_back());
  }

  const std::string& fileName_;
  const std::function<bool(std::string_view)>& wanted_;
  CatalogueContent content_;
  std::string record_;
  std::size_t quotes_ = 0;
  int line_ = 0, first_ = 0;
  bool header_ = false;
  CsvRecord row_;
  std::vector<CatalogueStation> found_;
};

std::vector<CatalogueStation> ScanOnce(const std::string& path,
                                       const std::function<bool(std::string_view id)>& wanted,
                                       CatalogueContent content) {
  const std::optional<CatalogueFile> file = CatalogueFile::Open(path);
  if (!file) throw CatalogueError(path, 0, "cannot be read");
  ReferenceRows rows(path, wanted, content);
  constexpr std::size_t Piece = 1 << 16;
  const std::unique_ptr<char[]> buffer(new char[Piece]);
  std::string carried;  // a line that a piece's end cut
  for (std::size_t offset = 0; offset < file->Size();) {
    const std::size_t got = file->ReadInto(offset, buffer.get(), Piece);
    std::string_view piece(buffer.get(), got);
    if (offset == 0 && piece.starts_with("\xEF\xBB\xBF")) piece.remove_prefix(3);
    offset += got;
    if (!carried.empty()) {
      const std::size_t end = piece.find('\n');
      carried.append(piece.substr(0, end));
      if (end == std::string_view::npos) continue;
      rows.TakeLine(carried);
      carried.clear();
      piece.remove_prefix(end + 1);
    }
    for (std::size_t end; (end = piece.find('\n')) != std::string_view::npos;) {
      rows.TakeLine(piece.substr(0, end));
      piece.remove_prefix(end + 1);
    }
    carried.assign(piece);
  }
  if (!carried.empty()) rows.TakeLine(carried);
  std::vector<CatalogueStation> found = rows.Finish();
  file->CheckUnchanged();
  return found;
}

}  // namespace

std::vector<CatalogueStation> ReadReferenceStationsWhere(
    const std::string& path, const std::function<bool(std::string_view id)>& wanted,
    CatalogueContent content) {
  return ReadUnchanged([&] { return ScanOnce(path, wanted, content); });
}

}  // namespace tide
