/*
 * Maps the screen and the history above it onto a terminal that may have fewer rows. The view
 * stores only how many rows it stands back from the live position, and works out its first strip
 * row from that at each call. Compose fetches the rows from there on, then lays the marker over
 * the top one.
 */
#include "console/terminal_view.hpp"

#include <algorithm>

namespace tide {

int ViewRowCount(int terminalRows, int terminalColumns) {
  if (terminalColumns < ScreenColumns || terminalRows < FewestViewRows) return 0;
  return std::min(terminalRows, ScreenRows);
}

// viewRows must not exceed ScreenRows, or the bounds of the clamp cross.
int LiveTopRow(int cursorRow, int viewRows) {
  return std::clamp(cursorRow - viewRows + 1, 1, ScreenRows - viewRows + 1);
}

// Strip rows count from 0 and screen rows from 1, hence the - 1: 40 history rows and a live top
// row of 2 give 41.
long TerminalView::LiveFirstStripRow(int viewRows) const {
  return static_cast<long>(history_.Size()) + LiveTopRow(screen_.CursorRow(), viewRows) - 1;
}

void TerminalView::ScrollBy(int rows, int viewRows) {
  // Far enough back that the oldest row stands just below the marker.
  const long farthest = LiveFirstStripRow(viewRows) + 1;
  back_ = static_cast<int>(std::clamp<long>(back_ + static_cast<long>(rows), 0, farthest));
}

long TerminalView::FirstStripRow(int viewRows) const {
  return LiveFirstStripRow(viewRows) - back_;
}

ScreenRow TerminalView::StripRow(long index) const {
  ScreenRow row{};
  row.fill(' ');
  // A terminal that grows can leave back_ beyond the new farthest position until the next scroll,
  // so rows before the strip may be asked for; they come out blank.
  if (index < 0) return row;
  const long historyRows = static_cast<long>(history_.Size());
  if (index < historyRows) return history_.Row(static_cast<std::size_t>(index));
  const int screenRow = static_cast<int>(index - historyRows) + 1;
  for (int column = 1; column <= ScreenColumns; ++column) {
    row[static_cast<std::size_t>(column - 1)] = screen_.CharAt(screenRow, column);
  }
  return row;
}

void TerminalView::Compose(int viewRows, std::vector<ScreenRow>& rows) const {
  rows.resize(static_cast<std::size_t>(viewRows));
  const long first = FirstStripRow(viewRows);
  for (int r = 0; r < viewRows; ++r) rows[static_cast<std::size_t>(r)] = StripRow(first + r);
  if (!ScrolledBack()) return;
  ScreenRow& marker = rows.front();
  marker.fill(' ');
  const std::string text = ScrolledBackMarker(back_);
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), marker.size()), marker.begin());
}

int TerminalView::CursorViewRow(int viewRows) const {
  if (ScrolledBack()) return 0;
  return screen_.CursorRow() - LiveTopRow(screen_.CursorRow(), viewRows) + 1;
}

std::string ScrolledBackMarker(int rows) {
  return "SCROLLED BACK " + std::to_string(rows) + (rows == 1 ? " ROW." : " ROWS.") +
         "  PGDN: FORWARD.  ANY OTHER KEY: BACK TO THE SCREEN.";
}

}  // namespace tide
