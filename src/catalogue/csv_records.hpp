#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tide {

// One record of a CSV text (RFC 4180): its fields, unquoted, and the line it
// starts on.
struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;
};

// Reads the records of a CSV text one by one. Fields are separated by commas;
// a record ends at CR LF or a lone LF; a field in double quotes may hold
// commas, line ends and doubled quotes. A blank line is skipped.
class CsvRecords {
 public:
  CsvRecords(std::string_view text, std::string fileName)
      : text_(text), fileName_(std::move(fileName)) {}

  // The next record into `record` (its storage reused); false at the end.
  // Throws CatalogueError for a quote that is not closed or stray text after
  // a closing quote.
  bool Next(CsvRecord& record);

 private:
  void ReadQuoted(std::string& field, int recordLine);
  bool AtRecordEnd() const;
  void TakeRecordEnd();

  std::string_view text_;
  std::string fileName_;
  std::size_t position_ = 0;
  int line_ = 1;
};

}  // namespace tide
