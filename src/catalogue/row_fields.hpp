#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue_error.hpp"
#include "catalogue/csv_records.hpp"
#include "catalogue/text_folding.hpp"
#include "catalogue/visible_text.hpp"

namespace tide {

namespace detail {
// Powers of ten that a double holds exactly.
inline constexpr std::array<double, 16> ExactPowersOfTen{
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// The value of text that is a plain decimal of up to 15 digits, or nothing.
inline std::optional<double> PlainDecimal(std::string_view text) {
  std::size_t at = text.starts_with('-') ? 1 : 0;
  std::uint64_t digits = 0;
  int count = 0, fraction = -1;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.' && fraction < 0) {
      fraction = 0;
    } else if (c >= '0' && c <= '9' && count < 15) {
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      ++count;
      if (fraction >= 0) ++fraction;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  const double value = static_cast<double>(digits) /
                       ExactPowersOfTen[static_cast<std::size_t>(fraction > 0 ? fraction : 0)];
  return text.starts_with('-') ? -value : value;
}
// The other numbers, by std::from_chars.
std::optional<double> OtherNumber(std::string_view text);
}  // namespace detail

// A number field: the value std::from_chars gives, for a plain decimal of up
// to 15 digits ("-0.217") by a quicker exact path; nothing for text that is
// not a finite number.
inline std::optional<double> CatalogueNumber(std::string_view text) {
  const std::optional<double> plain = detail::PlainDecimal(text);
  return plain ? plain : detail::OtherNumber(text);
}

// A column's name in two parts, put together only for a message: rows are
// read by the thousand.
struct Column {
  std::string_view name;
  std::string_view suffix = {};

  Column(const char* whole) : name(whole) {}  // NOLINT: columns are named by literals
  Column(std::string_view base, std::string_view end) : name(base), suffix(end) {}
  std::string Text() const { return std::string(name) + std::string(suffix); }
};

// Reads the fields of one row of the catalogue's files in column order,
// naming the file, line and column of a fault.
class RowFields {
 public:
  RowFields(const CsvRecord& row, const std::string& fileName) : row_(row), fileName_(fileName) {}

  // Inline: a catalogue has some 400,000 fields.
  std::string Text(Column column, bool required) {
    const std::string_view field = row_.fields[next_++];
    if (required && field.empty()) Fail(column, "is empty");
    if (!IsValidUtf8(field)) Fail(column, "is not UTF-8 text");
    return std::string(field);
  }

  std::optional<double> OptionalNumber(Column column, double low, double high) {
    const std::string_view field = row_.fields[next_++];
    if (field.empty()) return std::nullopt;
    const std::optional<double> read = CatalogueNumber(field);
    if (!read) Fail(column, "\"" + VisibleText(field) + "\" is not a number");
    const double value = *read;
    if (value < low || value > high) Fail(column, std::string(field) + " is out of range");
    return value;
  }

  // A field that must be empty.
  void Empty(Column column) {
    if (!row_.fields[next_++].empty()) Fail(column, "is not empty");
  }

  double Number(Column column, double low, double high) {
    const std::optional<double> value = OptionalNumber(column, low, high);
    if (!value) Fail(column, "is empty");
    return *value;
  }

  [[noreturn]] void Fail(Column column, const std::string& what) const {
    throw CatalogueError(fileName_, row_.line, column.Text() + " " + what);
  }

  int Line() const { return row_.line; }

 private:
  const CsvRecord& row_;
  const std::string& fileName_;
  std::size_t next_ = 0;
};

}  // namespace tide
