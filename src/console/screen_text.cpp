/*
 * Reads a row backwards to find its last cell that is neither a space nor 0, then forwards to
 * encode up to it.
 */
#include "console/screen_text.hpp"

#include <cstdint>

#include "core/cp437.hpp"

namespace tide {

std::string ScreenRowText(const Screen& screen, int row, int cellCount, RowEncoding encoding) {
  // Ends at 0 for a blank row, giving an empty string.
  int last = cellCount;
  while (last >= 1) {
    const std::uint8_t code = screen.CharAt(row, last);
    if (code != ' ' && code != 0) break;
    --last;
  }
  std::string text;
  for (int column = 1; column <= last; ++column) {
    const std::uint8_t code = screen.CharAt(row, column);
    text += encoding == RowEncoding::Utf8 ? Cp437ToUtf8(code) : std::string(1, GlyphOf(code).ascii);
  }
  return text;
}

}  // namespace tide
