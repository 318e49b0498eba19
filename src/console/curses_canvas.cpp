/*
 * Draws runs of code page 437 cells into curses' standard screen, as wide characters or as narrow
 * ones with the terminal's line drawing set. View rows and columns count from 1 and curses' from
 * 0, hence the - 1 beside the origin. Nothing here refreshes the terminal; changes stay in curses'
 * picture until that is done elsewhere.
 */
#include "console/curses_canvas.hpp"

#include "console/screen.hpp"
#include "core/cp437.hpp"

namespace tide {

void CursesCanvas::PutRun(int row, int column, std::span<const std::uint8_t> codes) {
  if (unicode_) {
    PutWide(row, column, codes);
  } else {
    PutNarrow(row, column, codes);
  }
}

bool CursesCanvas::ScrollRows(int rows, int rowCount) {
  if (wsetscrreg(stdscr, top_, top_ + rowCount - 1) == ERR) return false;
  // Scrolling is allowed for this one call: left on, writing the bottom right cell could scroll
  // the screen.
  scrollok(stdscr, TRUE);
  const bool scrolled = wscrl(stdscr, rows) != ERR;
  scrollok(stdscr, FALSE);
  // The region goes back to the full terminal height, so later scrolling is not confined to the
  // view.
  wsetscrreg(stdscr, 0, getmaxy(stdscr) - 1);
  return scrolled;
}

void CursesCanvas::Highlight(int row) {
  mvwchgat(stdscr, top_ + row - 1, left_, ScreenColumns, attributes_ | A_REVERSE, pair_, nullptr);
}

void CursesCanvas::PutWide(int row, int column, std::span<const std::uint8_t> codes) {
  wide_.resize(codes.size() + 1);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const wchar_t text[2] = {static_cast<wchar_t>(GlyphOf(codes[i]).unicode), L'\0'};
    setcchar(&wide_[i], text, attributes_, pair_, nullptr);
  }
  const wchar_t end[1] = {L'\0'};
  // The extra cell ends the array; the count passed below leaves it out.
  setcchar(&wide_[codes.size()], end, attributes_, pair_, nullptr);
  mvwadd_wchnstr(stdscr, top_ + row - 1, left_ + column - 1, wide_.data(),
                 static_cast<int>(codes.size()));
}

void CursesCanvas::PutNarrow(int row, int column, std::span<const std::uint8_t> codes) {
  narrow_.resize(codes.size() + 1);
  const chtype look = attributes_ | static_cast<chtype>(COLOR_PAIR(pair_));
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const Cp437Glyph& glyph = GlyphOf(codes[i]);
    const chtype shape = glyph.lineDrawing != 0
                             ? NCURSES_ACS(glyph.lineDrawing)
                             : static_cast<chtype>(static_cast<unsigned char>(glyph.ascii));
    narrow_[i] = shape | look;
  }
  narrow_[codes.size()] = 0;
  mvwaddchnstr(stdscr, top_ + row - 1, left_ + column - 1, narrow_.data(),
               static_cast<int>(codes.size()));
}

}  // namespace tide
