#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tide {

// A number at the start of a text, as every reader of the program writes it:
// an optional + or -, digits with an optional point (at least one digit in
// all), then optionally an exponent: E, e, D or d, an optional sign and at
// least one digit. An exponent letter without a digit after it is not part of
// the number, which then ends before the letter.
struct ScannedNumber {
  std::size_t length = 0;  // characters of the number from the start; 0: no number
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  bool exponentNegative = false;
  std::string_view exponentDigits;  // empty without an exponent

  bool Found() const { return length > 0; }
};

// The longest prefix of `text` that is a number (length 0 when none is). What
// to do with the rest (refuse the text, or ignore what follows) is the caller's
// choice, as is what a value too large to hold means.
ScannedNumber ScanNumber(std::string_view text);

// The number without its sign as a plain decimal ("12.5e-3", "0.5" for ".5"),
// for readers that take no D exponent and no leading "+".
std::string MagnitudeText(const ScannedNumber& number);

// The value rounded to the nearest double as strtod reads it, in the C
// locale's notation: +-HUGE_VAL beyond the range of a double, 0 or a
// subnormal below it. 0 for no number.
double NearestDouble(const ScannedNumber& number);

}  // namespace tide
