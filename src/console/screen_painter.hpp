#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "console/screen.hpp"

namespace tide {

// The cell codes of the 80 x 25 screen, [row - 1][column - 1].
using CellGrid = std::array<std::array<std::uint8_t, ScreenColumns>, ScreenRows>;

CellGrid CellsOf(const Screen& screen);

// Where the painter sends its cells: a terminal, or a model of one in tests.
class CellCanvas {
 public:
  virtual ~CellCanvas() = default;
  // Shows codes at (row, column), (row, column + 1), ... of the 80 x 25 screen.
  virtual void PutRun(int row, int column, std::span<const std::uint8_t> codes) = 0;
};

// Remembers what the terminal was last sent and sends only the cells that have
// changed since, as runs of neighbouring changed cells: a long table then costs
// a few cells a line, not a whole screen.
class ScreenPainter {
 public:
  // The terminal lost its picture (a resize, a clear): everything goes again.
  void Invalidate() { valid_ = false; }

  // Sends the changed cells; returns how many cells were sent.
  int Paint(const CellGrid& cells, CellCanvas& canvas);

 private:
  CellGrid shown_{};
  bool valid_ = false;
};

}  // namespace tide
