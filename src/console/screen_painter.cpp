#include "console/screen_painter.hpp"

namespace tide {

CellGrid CellsOf(const Screen& screen) {
  CellGrid cells{};
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] =
          screen.CharAt(row, column);
    }
  }
  return cells;
}

int ScreenPainter::Paint(const CellGrid& cells, CellCanvas& canvas) {
  int sent = 0;
  for (std::size_t r = 0; r < cells.size(); ++r) {
    const auto& want = cells[r];
    auto& shown = shown_[r];
    std::size_t c = 0;
    while (c < want.size()) {
      if (valid_ && want[c] == shown[c]) {
        ++c;
        continue;
      }
      const std::size_t start = c;
      while (c < want.size() && !(valid_ && want[c] == shown[c])) {
        shown[c] = want[c];
        ++c;
      }
      canvas.PutRun(static_cast<int>(r) + 1, static_cast<int>(start) + 1,
                    std::span<const std::uint8_t>(want.data() + start, c - start));
      sent += static_cast<int>(c - start);
    }
  }
  valid_ = true;
  return sent;
}

}  // namespace tide
