#include "catalogue/csv_records.hpp"

#include <array>
#include <string>

#include "catalogue/catalogue_error.hpp"

namespace tide {

bool CsvRecords::AtRecordEnd() const {
  if (position_ >= text_.size()) return true;
  const char c = text_[position_];
  // A CR ends a record before an LF, and at the end of the text (a last
  // line whose LF was lost).
  return c == '\n' ||
         (c == '\r' && (position_ + 1 == text_.size() || text_[position_ + 1] == '\n'));
}

void CsvRecords::TakeRecordEnd() {
  if (position_ >= text_.size()) return;
  position_ += text_[position_] == '\r' && position_ + 1 < text_.size() ? 2 : 1;
  ++line_;
}

// The row's first line names it, as every other fault of a row does; a fault
// that a quoted field's line ends put on a later line says that line too.
void CsvRecords::Fail(const CsvRecord& record, int faultLine, const std::string& what) const {
  const std::string where = faultLine > record.line ? " (on line " + std::to_string(faultLine) +
                                                          ", in the row that starts on line " +
                                                          std::to_string(record.line) + ")"
                                                    : "";
  throw CatalogueError(fileName_, record.line, what + where);
}

std::string_view CsvRecords::ReadQuoted(CsvRecord& record) {
  const int startLine = line_;
  std::string& field = record.unquoted.emplace_back();
  ++position_;  // the opening quote
  for (;;) {
    if (position_ >= text_.size()) {
      Fail(record, startLine, "a quoted field is not closed");
    }
    const char c = text_[position_++];
    if (c == '\n') ++line_;
    if (c != '"') {
      field += c;
    } else if (position_ < text_.size() && text_[position_] == '"') {
      field += '"';
      ++position_;
    } else {
      break;
    }
  }
  if (!AtRecordEnd() && text_[position_] != ',') {
    Fail(record, line_, "text after the closing quote of a field");
  }
  return field;
}

namespace {

// The bytes that may end a plain field, or are wrong in one: one look-up a
// byte instead of four comparisons, over megabytes.
constexpr std::array<bool, 256> PlainFieldStops = [] {
  std::array<bool, 256> stops{};
  for (const char c : {',', '\n', '\r', '"'}) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}();

}  // namespace

std::string_view CsvRecords::ReadPlain(const CsvRecord& record) {
  const std::size_t start = position_;
  for (; position_ < text_.size(); ++position_) {
    const auto c = static_cast<unsigned char>(text_[position_]);
    if (!PlainFieldStops[c]) continue;
    if (c == ',' || c == '\n' || (c == '\r' && AtRecordEnd())) break;
    if (c == '"') Fail(record, line_, "a double quote inside an unquoted field");
  }
  return text_.substr(start, position_ - start);
}

// A record on one line without a double quote, as nearly all are: its fields
// are what lies between the commas, found by memchr over megabytes.
bool CsvRecords::TakePlainLine(CsvRecord& record) {
  const std::size_t lineFeed = text_.find('\n', position_);
  const std::size_t end = lineFeed == std::string_view::npos ? text_.size() : lineFeed;
  std::string_view line = text_.substr(position_, end - position_);
  if (line.find('"') != std::string_view::npos) return false;
  if (line.ends_with('\r')) line.remove_suffix(1);
  for (;;) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) break;
    record.fields.push_back(line.substr(0, comma));
    line.remove_prefix(comma + 1);
  }
  record.fields.push_back(line);
  position_ = end;
  TakeRecordEnd();
  return true;
}

bool CsvRecords::Next(CsvRecord& record) {
  while (position_ < text_.size() && AtRecordEnd()) TakeRecordEnd();  // blank lines
  record.fields.clear();
  record.unquoted.clear();
  if (position_ >= text_.size()) return false;
  record.line = line_;
  if (TakePlainLine(record)) return true;
  for (;;) {
    const bool quoted = position_ < text_.size() && text_[position_] == '"';
    record.fields.push_back(quoted ? ReadQuoted(record) : ReadPlain(record));
    if (AtRecordEnd()) break;
    ++position_;  // the comma
  }
  TakeRecordEnd();
  return true;
}

void RequireFieldCount(const CsvRecord& record, const std::string& fileName, std::size_t count) {
  if (record.fields.size() == count) return;
  throw CatalogueError(fileName, record.line,
                       std::to_string(record.fields.size()) + " fields instead of " +
                           std::to_string(count));
}

}  // namespace tide
