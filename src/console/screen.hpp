#pragma once

#include <array>
#include <cstdint>

#include "console/output_device.hpp"

namespace tide {

inline constexpr int ScreenColumns = 80;
inline constexpr int ScreenRows = 25;
inline constexpr int ScrollingRows = 24;  // rows 1 to 24 scroll; row 25 never does

// The codes of one screen row, column 1 first.
using ScreenRow = std::array<std::uint8_t, ScreenColumns>;

// Is told of every row that leaves the screen: scrolled off the top, or
// wiped by a clear. The terminal keeps them so that the user can look back.
class RowWatcher {
 public:
  virtual ~RowWatcher() = default;
  virtual void RowLeft(const ScreenRow& row) = 0;
};

// The 80 x 25 text screen as a model of code page 437 cells and a cursor.
// Writing into column 80 moves the cursor at once to column 1 of the next row;
// a line end or a wrap on row 24 or 25 scrolls rows 1 to 24 up by one and leaves
// the cursor on row 24. Front ends only render this model.
class Screen : public OutputDevice {
 public:
  Screen();

  void PutChar(std::uint8_t code) override;
  void LineEnd() override;
  int Column() const override { return cursorColumn_; }

  void Clear();  // all 25 rows blank, cursor to (1, 1)
  void MoveCursor(int row, int column);
  int CursorRow() const { return cursorRow_; }
  int CursorColumn() const { return cursorColumn_; }
  std::uint8_t CharAt(int row, int column) const;

  // Blanks every cell of one row; the cursor stays where it is.
  void ClearRow(int row);

  // Line input's Backspace: the cursor steps back one cell (to the end of the
  // row above from column 1, never above row 1) and that cell is blanked.
  void EraseBack();

  // Counts every change to a cell or the cursor, so that a front end can tell
  // cheaply whether there is anything to draw.
  std::uint64_t Version() const { return version_; }

  // Rows that scroll off the top, and the rows 1 to 24 down to the last one
  // that is not blank when the screen is cleared, go to the watcher (none:
  // they are gone). The screen itself is the same either way.
  void WatchLeavingRows(RowWatcher* watcher) { watcher_ = watcher; }

 private:
  void AdvanceRow();
  void ScrollUp();

  void HandOverScrollingRows();

  std::array<ScreenRow, ScreenRows> cells_{};
  RowWatcher* watcher_ = nullptr;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  std::uint64_t version_ = 0;
};

}  // namespace tide
