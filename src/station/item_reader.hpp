#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tide {

// Byte 26 ends a text file, whatever follows it.
inline constexpr char EndOfFileByte = 26;
inline constexpr std::size_t MaximumTextItemLength = 255;

enum class NumberStatus {
  Read,     // a number
  Empty,    // nothing between its separators: reads as 0
  Bad,      // text that is not a number, or a number too large to hold
  PastEnd,  // the item would begin at the end of the file
};

struct NumberItem {
  double value = 0;
  NumberStatus status = NumberStatus::Read;
  int line = 1;      // 1-based line of the file where the item begins
  std::string text;  // the item as written, for messages
};

struct TextItem {
  std::string text;
  int line = 1;
  bool pastEnd = false;  // the item would begin at the end of the file
  bool quoted = false;
  bool cut = false;  // longer than MaximumTextItemLength and cut to it
};

// Reads a station file's items in order. Commas and line ends separate items
// alike; a line end is CR (with an LF after it taken along) or a lone LF.
class ItemReader {
 public:
  explicit ItemReader(std::string bytes);

  // No bytes left, or byte 26 next.
  bool AtEnd() const { return position_ >= bytes_.size(); }
  NumberItem ReadNumber();
  TextItem ReadText();
  // The 1-based line of the next unread byte.
  int Line() const { return line_; }

 private:
  bool AtLineEnd() const;
  void TakeLineEnd();
  void SkipBlanks();
  // After an item: blanks up to a comma or line end, which is taken too.
  void TakeSeparator();

  std::string bytes_;
  std::size_t position_ = 0;
  int line_ = 1;
};

// A number as an item holds it: optional sign, digits with an optional point,
// an optional exponent after E or D. Nothing for text that is not a number or
// a value too large to hold; a value too small to hold reads as 0.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace tide
