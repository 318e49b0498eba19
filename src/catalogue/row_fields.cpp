/*
 * Slower path for number fields that the inline plain-decimal reader turns down, such as 1e-3.
 */
#include "catalogue/row_fields.hpp"

#include <charconv>
#include <cmath>

namespace tide::detail {

std::optional<double> OtherNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // std::from_chars accepts "inf" and stops without an error at the x of "1.5x".
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace tide::detail
