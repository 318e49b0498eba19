/*
 * Cuts a station file's bytes into items and turns the number items into doubles. Each read skips
 * blanks, notes the line, takes the item and then at most one separator, so the next read starts
 * at the following item. The reads share one position and line count and only move forward, so the
 * caller must ask for numbers and texts in the order the file holds them.
 */
#include "station/item_reader.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "core/number_scan.hpp"

namespace tide {

namespace {

constexpr char Blank = ' ';
constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char Comma = ',';
constexpr char Quote = '"';

std::string UpToEndOfFileByte(std::string bytes) {
  // Without an end-of-file byte, find gives npos, which min turns into the size, so nothing is
  // erased.
  bytes.erase(std::min(bytes.find(EndOfFileByte), bytes.size()));
  return bytes;
}

// Out of range either way: too large is no number, too small is 0. The
// decimal order of the first significant digit tells which.
bool Overflows(const ScannedNumber& parts) {
  const std::string digits = std::string(parts.integerDigits) + std::string(parts.fractionDigits);
  const std::size_t first = digits.find_first_not_of('0');
  // A number whose digits are all zeros cannot be too large, whatever its exponent.
  if (first == std::string::npos) return false;
  // Exponents too long for a long are far outside any double anyway.
  long exponent = 0;
  for (const char c : parts.exponentDigits) {
    exponent = exponent * 10 + (c - '0');
    if (exponent > 100000) break;
  }
  if (parts.exponentNegative) exponent = -exponent;
  // The power of ten of the first significant digit: 123 gives 3 - 0 - 1 = 2, and 0.005, with
  // digits 0005, gives 1 - 3 - 1 = -3. As the value is already known to be out of range, the sign
  // of the sum is enough to tell the two cases apart.
  const long order = static_cast<long>(parts.integerDigits.size()) - static_cast<long>(first) - 1;
  return order + exponent > 0;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  // The whole item is the number, or it is none.
  const ScannedNumber parts = ScanNumber(text);
  if (!parts.Found() || parts.length != text.size()) return std::nullopt;
  // from_chars knows no leading "+" and no D exponent, and ignores the locale.
  const std::string plain = MagnitudeText(parts);
  double magnitude = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), magnitude);
  // from_chars reports too large and too small with this same code and leaves the value unset.
  if (error == std::errc::result_out_of_range) {
    if (Overflows(parts)) return std::nullopt;
    magnitude = 0;
  } else if (error != std::errc{} || end != plain.data() + plain.size()) {
    return std::nullopt;
  }
  if (!std::isfinite(magnitude)) return std::nullopt;
  return parts.negative ? -magnitude : magnitude;
}

ItemReader::ItemReader(std::string bytes) : bytes_(UpToEndOfFileByte(std::move(bytes))) {}

bool ItemReader::AtLineEnd() const {
  return !AtEnd() && (bytes_[position_] == CarriageReturn || bytes_[position_] == LineFeed);
}

void ItemReader::TakeLineEnd() {
  // CR with LF is one line end; taking them apart would count two lines and yield an extra empty
  // item.
  if (bytes_[position_] == CarriageReturn && position_ + 1 < bytes_.size() &&
      bytes_[position_ + 1] == LineFeed) {
    ++position_;
  }
  ++position_;
  ++line_;
}

void ItemReader::SkipBlanks() {
  while (!AtEnd() && bytes_[position_] == Blank) ++position_;
}

// Takes one separator at most, so "12,,7" reads as 12, an empty item and 7. When a blank ended a
// number and another item follows directly, there is no separator to take and "1 2" still gives
// two numbers.
void ItemReader::TakeSeparator() {
  SkipBlanks();
  if (AtEnd()) return;
  if (bytes_[position_] == Comma) {
    ++position_;
  } else if (AtLineEnd()) {
    TakeLineEnd();
  }
}

NumberItem ItemReader::ReadNumber() {
  NumberItem item;
  SkipBlanks();
  // Noted before the separator is taken, since a line end there already raises the count.
  item.line = line_;
  if (AtEnd()) {
    item.status = NumberStatus::PastEnd;
    return item;
  }
  const std::size_t start = position_;
  while (!AtEnd() && bytes_[position_] != Comma && bytes_[position_] != Blank && !AtLineEnd()) {
    ++position_;
  }
  item.text = bytes_.substr(start, position_ - start);
  TakeSeparator();
  if (item.text.empty()) {
    item.status = NumberStatus::Empty;
    return item;
  }
  const std::optional<double> value = ParseNumber(item.text);
  item.status = value ? NumberStatus::Read : NumberStatus::Bad;
  // A bad item also carries 0, so the status must be looked at before the value.
  item.value = value.value_or(0);
  return item;
}

TextItem ItemReader::ReadText() {
  TextItem item;
  SkipBlanks();
  item.line = line_;
  if (AtEnd()) {
    item.pastEnd = true;
    return item;
  }
  if (bytes_[position_] == Quote) {
    item.quoted = true;
    ++position_;
    // Inside quotes commas and line ends belong to the text, and a quote left open runs to the end
    // of the file. Line ends still go through TakeLineEnd to keep the line count right.
    while (!AtEnd() && bytes_[position_] != Quote) {
      if (AtLineEnd()) {
        const std::size_t start = position_;
        TakeLineEnd();
        item.text += bytes_.substr(start, position_ - start);
      } else {
        item.text += bytes_[position_++];
      }
    }
    if (!AtEnd()) ++position_;  // the closing quote
  } else {
    const std::size_t start = position_;
    while (!AtEnd() && bytes_[position_] != Comma && !AtLineEnd()) ++position_;
    item.text = bytes_.substr(start, position_ - start);
    item.text.erase(item.text.find_last_not_of(Blank) + 1);
  }
  TakeSeparator();
  // Cutting comes after the whole item has been passed, so the surplus characters are not read as
  // the next item.
  if (item.text.size() > MaximumTextItemLength) {
    item.text.resize(MaximumTextItemLength);
    item.cut = true;
  }
  return item;
}

}  // namespace tide
