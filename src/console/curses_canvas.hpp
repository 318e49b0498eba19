#pragma once

#include <curses.h>

#include <cstdint>
#include <span>
#include <vector>

#include "console/screen_painter.hpp"

namespace tide {

// The view's cells in curses' standard screen, placed at an offset inside a
// larger terminal; code page 437 shown as Unicode glyphs, or without Unicode
// through the terminal's line drawing set and ASCII stand-ins.
class CursesCanvas : public CellCanvas {
 public:
  CursesCanvas(bool unicode, attr_t attributes, short pair)
      : unicode_(unicode), attributes_(attributes), pair_(pair) {}

  void SetOrigin(int top, int left) {
    top_ = top;
    left_ = left;
  }
  int Top() const { return top_; }
  int Left() const { return left_; }

  void PutRun(int row, int column, std::span<const std::uint8_t> codes) override;
  // Curses moves the rows in its picture; with idlok it then lets the
  // terminal scroll them instead of sending them again.
  bool ScrollRows(int rows, int rowCount) override;
  // Shows one view row in reverse, until its cells are sent again.
  void Highlight(int row);

 private:
  void PutWide(int row, int column, std::span<const std::uint8_t> codes);
  void PutNarrow(int row, int column, std::span<const std::uint8_t> codes);

  bool unicode_;
  attr_t attributes_;
  short pair_;
  int top_ = 0;
  int left_ = 0;
  std::vector<cchar_t> wide_;
  std::vector<chtype> narrow_;
};

}  // namespace tide
