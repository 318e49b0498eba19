#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tide {

// Text joined from string literals at compile time, so that a constant such as
// a command's --help can be made of paragraphs that other constants share.
template <std::size_t Size>
struct JoinedText {
  std::array<char, Size> chars{};

  constexpr std::string_view View() const { return {chars.data(), Size}; }
};

// The literals one after the other, without their closing zeros.
template <std::size_t... Lengths>
constexpr JoinedText<(0 + ... + (Lengths - 1))> JoinText(const char (&... parts)[Lengths]) {
  JoinedText<(0 + ... + (Lengths - 1))> text;
  std::size_t at = 0;
  const auto append = [&](const char* part, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) text.chars[at++] = part[i];
  };
  (append(parts, Lengths - 1), ...);
  return text;
}

}  // namespace tide
