#include "console/screen_text.hpp"

#include <cstdint>

#include "console/cp437.hpp"

namespace tide {

std::string ScreenRowText(const Screen& screen, int row) {
  int last = ScreenColumns;
  while (last >= 1) {
    const std::uint8_t code = screen.CharAt(row, last);
    if (code != ' ' && code != 0) break;
    --last;
  }
  std::string text;
  for (int column = 1; column <= last; ++column) text += Cp437ToUtf8(screen.CharAt(row, column));
  return text;
}

}  // namespace tide
