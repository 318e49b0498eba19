#include "catalogue/csv_records.hpp"

#include "catalogue/catalogue_error.hpp"

namespace tide {

bool CsvRecords::AtRecordEnd() const {
  if (position_ >= text_.size()) return true;
  const char c = text_[position_];
  return c == '\n' || (c == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n');
}

void CsvRecords::TakeRecordEnd() {
  if (position_ >= text_.size()) return;
  position_ += text_[position_] == '\r' ? 2 : 1;
  ++line_;
}

void CsvRecords::ReadQuoted(std::string& field, int recordLine) {
  ++position_;  // the opening quote
  for (;;) {
    if (position_ >= text_.size()) {
      throw CatalogueError(fileName_, recordLine, "a quoted field is not closed");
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
    throw CatalogueError(fileName_, line_, "text after the closing quote of a field");
  }
}

bool CsvRecords::Next(CsvRecord& record) {
  while (position_ < text_.size() && AtRecordEnd()) TakeRecordEnd();  // blank lines
  if (position_ >= text_.size()) return false;
  record.line = line_;
  std::size_t count = 0;
  for (;;) {
    if (count == record.fields.size()) record.fields.emplace_back();
    std::string& field = record.fields[count++];
    field.clear();
    if (position_ < text_.size() && text_[position_] == '"') {
      ReadQuoted(field, record.line);
    } else {
      const std::size_t start = position_;
      while (!AtRecordEnd() && text_[position_] != ',') ++position_;
      field.assign(text_.substr(start, position_ - start));
      if (field.find('"') != std::string::npos) {
        throw CatalogueError(fileName_, line_, "a double quote inside an unquoted field");
      }
    }
    if (AtRecordEnd()) break;
    ++position_;  // the comma
  }
  record.fields.resize(count);
  TakeRecordEnd();
  return true;
}

}  // namespace tide
