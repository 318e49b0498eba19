/*
 * Keeps a grid of cells and a 1-based cursor, and raises version_ with each change so that a
 * reader can poll for it. Characters and line ends share one way of advancing, which steps down a
 * row or scrolls. Rows about to be lost by a scroll or a clear go to the watcher first, while
 * their cells are still intact.
 */
#include "console/screen.hpp"

#include <algorithm>

namespace tide {
namespace {
constexpr std::uint8_t Blank = 32;
}

Screen::Screen() {
  for (auto& row : cells_) row.fill(Blank);
}

void Screen::PutChar(std::uint8_t code) {
  cells_[static_cast<std::size_t>(cursorRow_ - 1)][static_cast<std::size_t>(cursorColumn_ - 1)] =
      code;
  ++version_;
  if (cursorColumn_ == ScreenColumns) {
    AdvanceRow();
  } else {
    ++cursorColumn_;
  }
}

void Screen::LineEnd() {
  AdvanceRow();
  ++version_;
}

// Row 25 never scrolls: going on from row 24 or 25 scrolls the rows above it
// and leaves the cursor on row 24.
void Screen::AdvanceRow() {
  cursorColumn_ = 1;
  if (cursorRow_ >= ScrollingRows) {
    ScrollUp();
    cursorRow_ = ScrollingRows;
  } else {
    ++cursorRow_;
  }
}

void Screen::ScrollUp() {
  if (watcher_ != nullptr) watcher_->RowLeft(cells_[0]);
  // Rows 2 to 24 move to 1 to 23; the range ends before index 24, so row 25 is untouched.
  std::copy(cells_.begin() + 1, cells_.begin() + ScrollingRows, cells_.begin());
  cells_[ScrollingRows - 1].fill(Blank);
}

void Screen::HandOverScrollingRows() {
  if (watcher_ == nullptr) return;
  const auto blank = [](const ScreenRow& row) {
    return std::all_of(row.begin(), row.end(), [](std::uint8_t code) { return code == Blank; });
  };
  // Only trailing blank rows are dropped: with text on rows 1 and 3 alone, last is 3 and blank row
  // 2 is handed over too.
  int last = ScrollingRows;
  while (last > 0 && blank(cells_[static_cast<std::size_t>(last - 1)])) --last;
  for (int row = 0; row < last; ++row) watcher_->RowLeft(cells_[static_cast<std::size_t>(row)]);
}

void Screen::Clear() {
  HandOverScrollingRows();
  for (auto& row : cells_) row.fill(Blank);
  cursorRow_ = 1;
  cursorColumn_ = 1;
  ++version_;
}

void Screen::MoveCursor(int row, int column) {
  // Out-of-range positions are pulled to the nearest edge, so the cell indexing in PutChar and
  // EraseBack stays within the grid: row 30 becomes 25, column 0 becomes 1.
  cursorRow_ = std::clamp(row, 1, ScreenRows);
  cursorColumn_ = std::clamp(column, 1, ScreenColumns);
  ++version_;
}

std::uint8_t Screen::CharAt(int row, int column) const {
  if (row < 1 || row > ScreenRows || column < 1 || column > ScreenColumns) return Blank;
  return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void Screen::ClearRow(int row) {
  if (row < 1 || row > ScreenRows) return;
  cells_[static_cast<std::size_t>(row - 1)].fill(Blank);
  ++version_;
}

void Screen::EraseBack() {
  if (cursorColumn_ > 1) {
    --cursorColumn_;
  } else if (cursorRow_ > 1) {
    --cursorRow_;
    cursorColumn_ = ScreenColumns;
  } else {
    // At (1, 1) there is nothing to step back to, so the version stays as it is.
    return;
  }
  cells_[static_cast<std::size_t>(cursorRow_ - 1)][static_cast<std::size_t>(cursorColumn_ - 1)] =
      Blank;
  ++version_;
}

}  // namespace tide
