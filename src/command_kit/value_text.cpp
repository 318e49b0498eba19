/*
 * Formats doubles through to_chars, whose output does not depend on the locale.
 */
#include "command_kit/value_text.hpp"

#include <charconv>
#include <cmath>

namespace tide {

void AppendFixed(std::string& out, double value, int decimals) {
  if (!std::isfinite(value)) {
    out += std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    return;
  }
  // Wide enough for the largest double written out in full.
  char text[400];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  const char* begin = text;
  // Only zeros and a point after the sign mean a rounded zero: -0.004 with two decimals gives
  // "-0.00", written as "0.00".
  if (*begin == '-') {
    bool zero = true;
    for (const char* p = begin + 1; p != result.ptr; ++p) zero = zero && (*p == '0' || *p == '.');
    if (zero) ++begin;
  }
  out.append(begin, static_cast<std::size_t>(result.ptr - begin));
}

}  // namespace tide
