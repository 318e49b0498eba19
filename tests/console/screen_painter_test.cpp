/*
 * Checks that a painter which sends only changed cells leaves a terminal showing the same picture
 * as a full redraw. The tests change a grid or move a view, call Paint with a canvas, and compare
 * both the number of cells sent and the result. One canvas keeps a picture that starts as garbage,
 * so a cell wrongly skipped shows up; the other records the runs it is given. The painter
 * remembers what it sent earlier, so the same painter and canvas must stay together through a
 * test, and a lost picture has to be reported to the painter before the next Paint.
 */
#include "console/screen_painter.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace tide {
namespace {

constexpr std::uint8_t kBlank = ' ';
constexpr std::uint8_t kGarbage = 0xEE;  // what a terminal shows before anything is drawn

CellGrid Filled(std::uint8_t code) {
  CellGrid grid{};
  for (auto& row : grid) row.fill(code);
  return grid;
}

// Gives the exact number of cells a paint should send: a cell changed several times counts once,
// and one changed back to its old code counts as nothing.
int CellsDiffering(const CellGrid& a, const CellGrid& b) {
  int count = 0;
  for (std::size_t r = 0; r < a.size(); ++r) {
    for (std::size_t c = 0; c < a[r].size(); ++c) count += a[r][c] != b[r][c] ? 1 : 0;
  }
  return count;
}

// A terminal reduced to its picture: cells put are shown, nothing else.
class ModelTerminal : public CellCanvas {
 public:
  ModelTerminal() : picture_(Filled(kGarbage)) {}

  // Rows and columns count from 1, the picture's indices from 0. A run must stay within its row:
  // three codes at column 78 give 77 + 3 = 80 and pass, four would fail. A failed ASSERT leaves
  // only this function, not the calling test.
  void PutRun(int row, int column, std::span<const std::uint8_t> codes) override {
    ASSERT_GE(row, 1);
    ASSERT_LE(row, ScreenRows);
    ASSERT_GE(column, 1);
    ASSERT_FALSE(codes.empty());
    ASSERT_LE(column - 1 + static_cast<int>(codes.size()), ScreenColumns);
    for (std::size_t i = 0; i < codes.size(); ++i) {
      picture_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1) + i] =
          codes[i];
    }
  }

  // Moves the first rowCount rows like a terminal's scroll; the uncovered rows
  // show garbage until painted.
  bool ScrollRows(int rows, int rowCount) override {
    // Works on a copy so that each row is read as it was before the move, whichever direction the
    // rows go.
    CellGrid moved = picture_;
    for (int r = 0; r < rowCount; ++r) {
      // Positive rows move the picture up: with rows 3, row index 0 takes the old index 3.
      // Negative rows move it down and uncover the top. When the move is at least rowCount, no old
      // row remains.
      const int from = r + rows;
      moved[static_cast<std::size_t>(r)] = from >= 0 && from < rowCount
                                               ? picture_[static_cast<std::size_t>(from)]
                                               : Filled(kGarbage)[0];
    }
    picture_ = moved;
    return true;
  }

  void LosePicture() { picture_ = Filled(kGarbage); }
  const CellGrid& Picture() const { return picture_; }

 private:
  CellGrid picture_;
};

// One random change of the kinds a program makes: a character, a text on a
// row, a scroll of rows 1 to 24, a cleared screen.
void ChangeRandomly(CellGrid& cells, std::mt19937& random) {
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const auto code = [&pick] { return static_cast<std::uint8_t>(pick(0, 255)); };
  // Of ten equally likely picks, three set one cell, three write a text, two scroll, one blanks a
  // cell, and the last clears the screen one time in five, so clears are about 2 in 100 and
  // content has time to build up.
  switch (pick(0, 9)) {
    case 0:
    case 1:
    case 2:
      cells[static_cast<std::size_t>(pick(0, 24))][static_cast<std::size_t>(pick(0, 79))] = code();
      break;
    case 3:
    case 4:
    case 5: {
      auto& row = cells[static_cast<std::size_t>(pick(0, 24))];
      const int start = pick(0, 79);
      // Bounds the text by the row's end: a start at index 79 leaves room for a length of 1 only.
      const int length = pick(1, 80 - start);
      for (int c = start; c < start + length; ++c) {
        row[static_cast<std::size_t>(c)] = pick(0, 3) == 0 ? kBlank : code();
      }
      break;
    }
    case 6:
    case 7:
      // Going upwards in index copies each row before it is overwritten. Rows past ScrollingRows
      // are not touched.
      for (std::size_t r = 0; r + 1 < ScrollingRows; ++r) cells[r] = cells[r + 1];
      cells[ScrollingRows - 1].fill(kBlank);
      break;
    case 8:
      cells[static_cast<std::size_t>(pick(0, 24))][static_cast<std::size_t>(pick(0, 79))] = kBlank;
      break;
    default:
      if (pick(0, 4) == 0) cells = Filled(kBlank);
      break;
  }
}

TEST(ScreenPainter, DrawingOnlyTheChangesGivesThePictureOfDrawingEverything) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    // A seed repeats its run with the same standard library; another one may map the same random
    // numbers to different picks.
    std::mt19937 random(seed);
    CellGrid cells = Filled(kBlank);
    ScreenPainter painter;
    ModelTerminal terminal;
    // Even blank cells are sent at first, since the painter cannot know what the terminal shows.
    ASSERT_EQ(painter.Paint(cells, terminal), ScreenRows * ScreenColumns);
    for (int step = 0; step < 25; ++step) {
      const CellGrid before = cells;
      const int changes = std::uniform_int_distribution<int>(1, 6)(random);
      for (int i = 0; i < changes; ++i) ChangeRandomly(cells, random);

      int expectedSent = CellsDiffering(before, cells);
      if (random() % 20 == 0) {  // a resize: the terminal's picture is gone
        // Both calls belong together: without Invalidate the painter would skip unchanged cells,
        // and these would stay garbage.
        terminal.LosePicture();
        painter.Invalidate();
        expectedSent = ScreenRows * ScreenColumns;
      }
      ASSERT_EQ(painter.Paint(cells, terminal), expectedSent)
          << "seed " << seed << " step " << step;
      ASSERT_TRUE(terminal.Picture() == cells) << "seed " << seed << " step " << step;
    }
    ScreenPainter fullPainter;
    ModelTerminal fresh;
    fullPainter.Paint(cells, fresh);
    ASSERT_TRUE(terminal.Picture() == fresh.Picture()) << "seed " << seed;
  }
}

TEST(ScreenPainter, NeighbouringChangesGoAsOneRunAndUnchangedCellsAreNotSent) {
  struct Run {
    int row;
    int column;
    std::size_t length;
  };
  class RunRecorder : public CellCanvas {
   public:
    void PutRun(int row, int column, std::span<const std::uint8_t> codes) override {
      runs.push_back({row, column, codes.size()});
    }
    std::vector<Run> runs;
  };

  CellGrid cells = Filled(kBlank);
  ScreenPainter painter;
  RunRecorder recorder;
  painter.Paint(cells, recorder);
  ASSERT_EQ(recorder.runs.size(), static_cast<std::size_t>(ScreenRows));  // one run per row

  recorder.runs.clear();
  for (std::size_t c = 10; c < 14; ++c) cells[2][c] = 'X';  // row 3, columns 11 to 14
  cells[2][15] = 'Y';                                       // column 16: column 15 unchanged
  cells[24][79] = 'Z';                                      // the last cell
  // Four X, one Y and one Z. The unchanged column 15 splits row 3 into two runs.
  EXPECT_EQ(painter.Paint(cells, recorder), 6);
  ASSERT_EQ(recorder.runs.size(), 3u);
  EXPECT_EQ(recorder.runs[0].row, 3);
  EXPECT_EQ(recorder.runs[0].column, 11);
  EXPECT_EQ(recorder.runs[0].length, 4u);
  EXPECT_EQ(recorder.runs[1].column, 16);
  EXPECT_EQ(recorder.runs[1].length, 1u);
  EXPECT_EQ(recorder.runs[2].row, 25);
  EXPECT_EQ(recorder.runs[2].column, 80);

  recorder.runs.clear();
  EXPECT_EQ(painter.Paint(cells, recorder), 0);
  EXPECT_TRUE(recorder.runs.empty());
}

// A view moving over a taller strip of rows (a short terminal following the
// cursor, scrolling back): after the terminal scrolls, only the uncovered rows
// are sent, and the picture is the same as drawing everything.
TEST(ScreenPainter, MovingTheViewSendsOnlyTheUncoveredRows) {
  std::vector<ScreenRow> strip(60);
  for (std::size_t r = 0; r < strip.size(); ++r) {
    strip[r].fill(static_cast<std::uint8_t>('A' + r % 26));
    // The letters repeat after 26 rows, so the row number in the first cell keeps rows such as 0
    // and 26 apart.
    strip[r][0] = static_cast<std::uint8_t>(r);
  }
  constexpr int kViewRows = 20;
  // The view does not copy the strip, and first may be at most 40 for its 20 rows to stay within
  // the 60.
  const auto view = [&strip](int first) {
    return std::span<const ScreenRow>(strip.data() + first, kViewRows);
  };
  ScreenPainter painter;
  ModelTerminal terminal;
  ASSERT_EQ(painter.Paint(view(10), terminal), kViewRows * ScreenColumns);
  struct Move {
    int to;
    int sent;
  };
  int first = 10;
  for (const Move& move :
       {Move{11, 80}, Move{14, 240}, Move{9, 400}, Move{40, 1600}, Move{39, 80}}) {
    // Scroll comes before Paint, so that the rows still in view are already in place and need no
    // sending. From 11 to 14 uncovers 3 rows, 240 cells; from 14 to 9 uncovers 5 at the top, 400;
    // from 9 to 40 is further than the view is tall, so all 1600 go.
    painter.Scroll(move.to - first, terminal);
    first = move.to;
    EXPECT_EQ(painter.Paint(view(first), terminal), move.sent) << "to " << first;
    for (int r = 0; r < kViewRows; ++r) {
      ASSERT_TRUE(terminal.Picture()[static_cast<std::size_t>(r)] ==
                  strip[static_cast<std::size_t>(first + r)])
          << "row " << r + 1 << " at " << first;
    }
  }
  // The view has not changed since the last paint, so the 80 cells sent come from this one row
  // alone.
  painter.InvalidateRow(3);
  EXPECT_EQ(painter.Paint(view(first), terminal), ScreenColumns);
}

}  // namespace
}  // namespace tide
