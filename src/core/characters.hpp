#pragma once

#include <cstddef>
#include <string_view>

namespace tide {

// ASCII digits only, whatever the locale says.
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Characters `first` (1-based) for `count`, cut short at the end of the text;
// nothing when the text ends before `first`. Fixed-position answers are read
// this way.
constexpr std::string_view Characters(std::string_view text, std::size_t first,
                                      std::size_t count = std::string_view::npos) {
  if (first == 0 || first > text.size()) return {};
  return text.substr(first - 1, count);
}

}  // namespace tide
