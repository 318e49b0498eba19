/*
 * Keeps a copy of the codes last sent for each view row, with a flag telling whether that copy
 * still holds. Paint compares new rows with the copy and sends the differences; Scroll shifts copy
 * and flags along with the canvas picture. Scroll has to come before Paint, which compares by row
 * position.
 */
#include "console/screen_painter.hpp"

#include <algorithm>
#include <cstdlib>

namespace tide {

void ScreenPainter::Invalidate() {
  std::fill(valid_.begin(), valid_.end(), false);
}

void ScreenPainter::InvalidateRow(int row) {
  if (row >= 1 && row <= static_cast<int>(valid_.size())) {
    valid_[static_cast<std::size_t>(row - 1)] = false;
  }
}

void ScreenPainter::Scroll(int rows, CellCanvas& canvas) {
  const int count = static_cast<int>(shown_.size());
  if (rows == 0 || count == 0) return;
  if (std::abs(rows) >= count || !canvas.ScrollRows(rows, count)) {
    Invalidate();
    return;
  }
  // With 25 rows and rows = 3, old rows 4 to 25 become 1 to 22; rows 23 to 25 lose their flag, as
  // the canvas may show anything there.
  const auto first = static_cast<std::ptrdiff_t>(std::abs(rows));
  if (rows > 0) {
    std::move(shown_.begin() + first, shown_.end(), shown_.begin());
    std::move(valid_.begin() + first, valid_.end(), valid_.begin());
    std::fill(valid_.end() - first, valid_.end(), false);
  } else {
    std::move_backward(shown_.begin(), shown_.end() - first, shown_.end());
    std::move_backward(valid_.begin(), valid_.end() - first, valid_.end());
    std::fill(valid_.begin(), valid_.begin() + first, false);
  }
}

int ScreenPainter::Paint(std::span<const ScreenRow> rows, CellCanvas& canvas) {
  if (rows.size() != shown_.size()) {
    shown_.assign(rows.size(), ScreenRow{});
    valid_.assign(rows.size(), false);
  }
  int sent = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const ScreenRow& want = rows[r];
    ScreenRow& shown = shown_[r];
    const bool valid = valid_[r];
    std::size_t c = 0;
    while (c < want.size()) {
      if (valid && want[c] == shown[c]) {
        ++c;
        continue;
      }
      const std::size_t start = c;
      // Without a valid copy the run spans the whole row, so all 80 cells go in one call.
      while (c < want.size() && !(valid && want[c] == shown[c])) {
        shown[c] = want[c];
        ++c;
      }
      canvas.PutRun(static_cast<int>(r) + 1, static_cast<int>(start) + 1,
                    std::span<const std::uint8_t>(want.data() + start, c - start));
      sent += static_cast<int>(c - start);
    }
    valid_[r] = true;
  }
  return sent;
}

}  // namespace tide
