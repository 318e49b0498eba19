#include "console/number_format.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tide {
namespace {

constexpr int DoubleDigits = 16;
// Over-wide values up to this many positions beyond the picture are shown
// whole after the "%"; wider ones get an exponent.
constexpr int WholeOverflowLimit = 4;

// A non-zero magnitude as 0.digits x 10^pointPosition: the first digit is not
// 0 and there are no trailing zeros.
struct SignificantDigits {
  std::string digits;
  int pointPosition = 0;
};

// Rounds to `count` significant digits, half away from zero on the exact binary
// value, like the picture format: the value's exact decimal digits (a double has
// at most 767 significant ones) are written out and the first dropped one decides.
SignificantDigits RoundToSignificant(double magnitude, int count) {
  char buffer[800];
  std::snprintf(buffer, sizeof buffer, "%.*e", 770, magnitude);
  std::string all;
  const char* p = buffer;
  for (; *p != 'e' && *p != '\0'; ++p) {
    if (*p != '.') all.push_back(*p);
  }
  int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  SignificantDigits result;
  result.digits = all.substr(0, static_cast<std::size_t>(count));
  if (all.size() > static_cast<std::size_t>(count) && all[static_cast<std::size_t>(count)] >= '5') {
    std::size_t i = result.digits.size();
    while (i > 0 && result.digits[i - 1] == '9') result.digits[--i] = '0';
    if (i == 0) {
      result.digits.insert(result.digits.begin(), '1');
      result.digits.pop_back();
      ++exponent;
    } else {
      ++result.digits[i - 1];
    }
  }
  result.pointPosition = exponent + 1;
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

// Positions the fixed form takes: digits, plus the zeros that stand between
// the point and the first digit, or after the digits up to the point.
int FixedPositions(const SignificantDigits& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.pointPosition <= 0) return count - d.pointPosition;
  return std::max(count, d.pointPosition);
}

std::string FixedForm(const SignificantDigits& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.pointPosition <= 0) {
    return "." + std::string(static_cast<std::size_t>(-d.pointPosition), '0') + d.digits;
  }
  if (d.pointPosition >= count) {
    return d.digits + std::string(static_cast<std::size_t>(d.pointPosition - count), '0');
  }
  const auto split = static_cast<std::size_t>(d.pointPosition);
  return d.digits.substr(0, split) + "." + d.digits.substr(split);
}

// d.ddd, the letter, the exponent's sign and at least two digits.
std::string ExponentForm(const SignificantDigits& d, char letter) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int exponent = d.pointPosition - 1;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%c%c%02d", letter, exponent < 0 ? '-' : '+',
                std::abs(exponent));
  return text + buffer;
}

// Not-a-number and the infinities have no digits: they are shown by name.
std::string SpecialName(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// The free-format text without its trailing blank.
std::string FreeText(double value) {
  if (!std::isfinite(value)) {
    const std::string name = SpecialName(value);
    return name[0] == '-' ? name : " " + name;
  }
  const std::string sign = value < 0 ? "-" : " ";
  if (value == 0) return " 0";
  const SignificantDigits d = RoundToSignificant(std::fabs(value), DoubleDigits);
  if (FixedPositions(d) > DoubleDigits) return sign + ExponentForm(d, 'D');
  return sign + FixedForm(d);
}

struct NumericField {
  std::size_t begin = 0;
  std::size_t end = 0;  // one past the field
  int integerPositions = 0;
  int decimals = 0;
  bool hasPoint = false;

  int Width() const { return integerPositions + decimals + (hasPoint ? 1 : 0); }
};

// The first run of "#" with at most one "." in it (".##" starts at the point).
bool FindNumericField(std::string_view picture, NumericField& field) {
  std::size_t i = 0;
  for (; i < picture.size(); ++i) {
    if (picture[i] == '#') break;
    if (picture[i] == '.' && i + 1 < picture.size() && picture[i + 1] == '#') break;
  }
  if (i == picture.size()) return false;
  field.begin = i;
  for (; i < picture.size(); ++i) {
    if (picture[i] == '#') {
      ++(field.hasPoint ? field.decimals : field.integerPositions);
    } else if (picture[i] == '.' && !field.hasPoint) {
      field.hasPoint = true;
    } else {
      break;
    }
  }
  field.end = i;
  return true;
}

struct RoundedParts {
  std::string integerDigits;   // no leading zeros; empty when the integer part is 0
  std::string fractionDigits;  // exactly `decimals` digits
};

// True when the exact binary value of a finite, non-zero magnitude lies exactly
// half-way between two numbers of `decimals` decimals: magnitude * 10^decimals
// then ends in .5, which is m * 2^e * 10^d * 2 being an odd integer, i.e. the
// odd part of the mantissa m with its power of two gives exactly 2^-(d + 1).
bool IsHalfWay(double magnitude, int decimals) {
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  exponent += std::countr_zero(mantissa);
  return exponent == -(decimals + 1);
}

// The digits of a fixed-point text of a magnitude, without the point.
std::string FixedDigits(double magnitude, int decimals) {
  // The integer part of a double has at most 309 digits.
  std::string text(static_cast<std::size_t>(330 + decimals), '\0');
  const std::to_chars_result written = std::to_chars(text.data(), text.data() + text.size(),
                                                     magnitude, std::chars_format::fixed, decimals);
  text.resize(static_cast<std::size_t>(written.ptr - text.data()));
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.erase(point, 1);
  return text;
}

// Adds one unit in the last place of a digit string.
void RoundUp(std::string& digits) {
  std::size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0) {
    digits.insert(digits.begin(), '1');
  } else {
    ++digits[i - 1];
  }
}

// Rounds half away from zero on the exact binary value. The shortest exact
// conversion already rounds correctly except when the value is exactly
// half-way; only then the exact digits one place further decide.
RoundedParts RoundToDecimals(double magnitude, int decimals) {
  std::string kept;
  if (magnitude != 0 && IsHalfWay(magnitude, decimals)) {
    kept = FixedDigits(magnitude, decimals + 1);
    kept.pop_back();  // the exact trailing 5
    RoundUp(kept);
  } else {
    kept = FixedDigits(magnitude, decimals);
  }
  RoundedParts parts;
  const std::size_t integerLength = kept.size() - static_cast<std::size_t>(decimals);
  parts.integerDigits = kept.substr(0, integerLength);
  parts.fractionDigits = kept.substr(integerLength);
  const std::size_t firstNonZero = parts.integerDigits.find_first_not_of('0');
  parts.integerDigits.erase(0, std::min(firstNonZero, parts.integerDigits.size()));
  return parts;
}

std::string FieldText(const NumericField& field, double value) {
  if (!std::isfinite(value)) return "%" + SpecialName(value);
  const int width = field.Width();
  // A negative value that rounds to zero keeps its sign; -0.0 is not negative.
  const std::string sign = value < 0 ? "-" : "";
  const RoundedParts parts = RoundToDecimals(std::fabs(value), field.decimals);
  std::string integerText = parts.integerDigits;
  std::string tail = field.hasPoint ? "." + parts.fractionDigits : std::string();
  // Without a point the number needs at least one digit.
  if (integerText.empty() && !field.hasPoint) integerText = "0";
  int needed = static_cast<int>(sign.size() + integerText.size() + tail.size());
  if (integerText.empty() && needed < width) {
    integerText = "0";
    ++needed;
  }
  if (needed <= width) {
    return std::string(static_cast<std::size_t>(width - needed), ' ') + sign + integerText + tail;
  }
  if (needed - width <= WholeOverflowLimit) return "%" + sign + integerText + tail;
  const SignificantDigits d = RoundToSignificant(std::fabs(value), DoubleDigits);
  return "%" + (value < 0 ? std::string("-") : std::string()) + ExponentForm(d, 'D');
}

}  // namespace

std::string NumberText(double value) {
  return FreeText(value);
}

std::string FormatFree(double value) {
  return NumberText(value) + " ";
}

std::string FormatPicture(std::string_view picture, double value) {
  NumericField field;
  if (!FindNumericField(picture, field)) return std::string(picture);
  return std::string(picture.substr(0, field.begin)) + FieldText(field, value) +
         std::string(picture.substr(field.end));
}

std::string FormatPictureText(std::string_view picture, std::string_view text) {
  const std::size_t open = picture.find('\\');
  if (open == std::string_view::npos) return std::string(picture);
  std::size_t close = open + 1;
  while (close < picture.size() && picture[close] == ' ') ++close;
  if (close >= picture.size() || picture[close] != '\\') return std::string(picture);
  const std::size_t width = close - open + 1;
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return std::string(picture.substr(0, open)) + field + std::string(picture.substr(close + 1));
}

}  // namespace tide
