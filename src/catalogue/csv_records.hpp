#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

// One record of a CSV text (RFC 4180): its fields, unquoted, and the line it
// starts on. The fields view the text, or the record's own copies of quoted
// fields; they stay valid until the next record is read into it.
struct CsvRecord {
  int line = 0;
  std::vector<std::string_view> fields;
  std::deque<std::string> unquoted;  // quoted fields without their quotes
};

// Reads the records of a CSV text one by one. Fields are separated by commas;
// a record ends at CR LF or a lone LF; a field in double quotes may hold
// commas, line ends and doubled quotes. A blank line is skipped.
class CsvRecords {
 public:
  // firstLine: the line the text starts on in its file (a part of a file).
  CsvRecords(std::string_view text, std::string fileName, int firstLine = 1)
      : text_(text), fileName_(std::move(fileName)), line_(firstLine) {}

  // The next record into `record` (its storage reused); false at the end.
  // Throws CatalogueError for a quote that is not closed, a quote inside an
  // unquoted field or stray text after a closing quote, naming the line the
  // record starts on (and the fault's own line when a quoted field's line
  // ends put it on a later one).
  bool Next(CsvRecord& record);

  // Where the next record starts in the text, and its line.
  std::size_t Position() const { return position_; }
  int Line() const { return line_; }

 private:
  bool TakePlainLine(CsvRecord& record);
  std::string_view ReadQuoted(CsvRecord& record);
  std::string_view ReadPlain(const CsvRecord& record);
  [[noreturn]] void Fail(const CsvRecord& record, int faultLine, const std::string& what) const;
  bool AtRecordEnd() const;
  void TakeRecordEnd();

  std::string_view text_;
  std::string fileName_;
  std::size_t position_ = 0;
  int line_ = 1;
};

// Throws CatalogueError ("3 fields instead of 2", naming the record's line)
// unless the record has `count` fields.
void RequireFieldCount(const CsvRecord& record, const std::string& fileName, std::size_t count);

}  // namespace tide
