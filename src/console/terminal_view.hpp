#pragma once

#include <string>
#include <vector>

#include "console/screen.hpp"
#include "console/screen_history.hpp"

namespace tide {

// A terminal shows all 25 rows when it has them; from 24 down to this many
// rows it shows a window onto them that follows the cursor.
inline constexpr int FewestViewRows = 12;

// How many of the screen's rows a terminal of this size shows; 0 when it is
// too small to show the screen at all.
int ViewRowCount(int terminalRows, int terminalColumns);

// The first screen row of a live view of viewRows rows: as many rows above
// the cursor as fit, so a prompt on row 25 shows rows 2 to 25 in 24 rows and
// a cursor near the top shows the top.
int LiveTopRow(int cursorRow, int viewRows);

// What the terminal shows: the live screen, or a view scrolled back through
// the rows that have left it. Rows are numbered along one strip: the history,
// oldest first, then screen rows 1 to 25. Scrolled back, the top row of the
// view is a marker saying so.
class TerminalView {
 public:
  TerminalView(const Screen& screen, const ScreenHistory& history)
      : screen_(screen), history_(history) {}

  bool ScrolledBack() const { return back_ > 0; }
  int RowsBack() const { return back_; }
  // Moves the view back (positive) or forward by rows, within the strip.
  void ScrollBy(int rows, int viewRows);
  void ReturnToLive() { back_ = 0; }

  // The strip row on the view's first row (the marker's place when
  // scrolled back; -1 when the marker stands above the oldest row).
  long FirstStripRow(int viewRows) const;
  // The view's rows, its first row first.
  void Compose(int viewRows, std::vector<ScreenRow>& rows) const;
  // The view row (1-based) of the cursor; 0 when scrolled back.
  int CursorViewRow(int viewRows) const;

 private:
  long LiveFirstStripRow(int viewRows) const;
  ScreenRow StripRow(long index) const;

  const Screen& screen_;
  const ScreenHistory& history_;
  int back_ = 0;
};

// The marker's text for a view scrolled back by rows.
std::string ScrolledBackMarker(int rows);

}  // namespace tide
