#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "console/screen.hpp"

namespace tide {

// The cell codes of the 80 x 25 screen, [row - 1][column - 1].
using CellGrid = std::array<ScreenRow, ScreenRows>;

// Where the painter sends its cells: a terminal, or a model of one in tests.
// Rows are those of the view, counted from 1 at its top.
class CellCanvas {
 public:
  virtual ~CellCanvas() = default;
  // Shows codes at (row, column), (row, column + 1), ... of the view.
  virtual void PutRun(int row, int column, std::span<const std::uint8_t> codes) = 0;
  // Moves the picture of view rows 1 to rowCount up by `rows` (down when
  // negative); what is uncovered may show anything. False when the canvas
  // cannot: the painter then sends every cell again.
  virtual bool ScrollRows(int /*rows*/, int /*rowCount*/) { return false; }
};

// Remembers what the terminal was last sent and sends only the cells that have
// changed since, as runs of neighbouring changed cells: a long table then costs
// a few cells a line, not a whole screen. When the view moves over the screen
// (a short terminal following the cursor, scrolling back), the terminal moves
// its picture and only the uncovered rows are sent.
class ScreenPainter {
 public:
  // The terminal lost its picture (a resize, a clear): everything goes again.
  void Invalidate();
  // One row (1-based) goes again: its look changed beyond its codes.
  void InvalidateRow(int row);
  // The view now starts `rows` rows further down (up when negative).
  void Scroll(int rows, CellCanvas& canvas);

  // Sends the changed cells of the view; returns how many cells were sent.
  int Paint(std::span<const ScreenRow> rows, CellCanvas& canvas);

 private:
  std::vector<ScreenRow> shown_;
  std::vector<bool> valid_;
};

}  // namespace tide
