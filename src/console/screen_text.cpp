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

namespace {

// The first cellCount columns of a row, trailing blanks removed.
std::string RowStart(const Screen& screen, int row, int cellCount, bool unicode) {
  std::string text;
  std::size_t kept = 0;
  for (int column = 1; column <= cellCount; ++column) {
    const std::uint8_t code = screen.CharAt(row, column);
    text += unicode ? Cp437ToUtf8(code) : std::string(1, GlyphOf(code).ascii);
    if (code != ' ' && code != 0) kept = text.size();
  }
  text.resize(kept);
  return text;
}

}  // namespace

std::vector<std::string> LastScreenLines(const Screen& screen, bool unicode) {
  std::vector<std::string> rows;
  for (int row = 1; row <= screen.CursorRow(); ++row) {
    const int cellCount = row == screen.CursorRow() ? screen.CursorColumn() - 1 : ScreenColumns;
    rows.push_back(RowStart(screen, row, cellCount, unicode));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace tide
