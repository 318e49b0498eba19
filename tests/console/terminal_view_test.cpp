#include "console/terminal_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/output_channel.hpp"

namespace tide {
namespace {

std::string Text(const ScreenRow& row) {
  std::string text(row.begin(), row.end());
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(TerminalView, ShowsTheWholeScreenFrom25RowsAndAsksToEnlargeBelow12OrNarrowerThan80) {
  struct Case {
    int rows, columns, shown;
  };
  for (const Case& c : {Case{25, 80, 25}, Case{50, 200, 25}, Case{24, 80, 24}, Case{12, 80, 12},
                        Case{11, 80, 0}, Case{25, 79, 0}, Case{12, 120, 12}}) {
    EXPECT_EQ(ViewRowCount(c.rows, c.columns), c.shown) << c.rows << " x " << c.columns;
  }
}

TEST(TerminalView, LiveViewHoldsTheCursorWithAsManyRowsAboveItAsFit) {
  struct Case {
    int cursorRow, viewRows, topRow;
  };
  for (const Case& c : {Case{25, 24, 2}, Case{24, 24, 1}, Case{1, 24, 1}, Case{12, 12, 1},
                        Case{14, 12, 3}, Case{25, 12, 14}, Case{25, 25, 1}, Case{3, 25, 1}}) {
    EXPECT_EQ(LiveTopRow(c.cursorRow, c.viewRows), c.topRow)
        << "cursor " << c.cursorRow << ", " << c.viewRows << " rows";
  }
}

// 60 lines, each with its line end, then the continue prompt: LINE 1 to 37
// have scrolled off into the history, rows 1 to 23 hold LINE 38 to 60.
class TerminalViewTest : public ::testing::Test {
 protected:
  static constexpr int HistoryRows = 37;

  TerminalViewTest() {
    screen.WatchLeavingRows(&history);
    for (int line = 1; line <= 60; ++line) {
      out.Text("LINE " + std::to_string(line));
      out.LineEnd();
    }
    screen.MoveCursor(25, 27);
    out.Text("HIT ANY KEY TO CONTINUE.");
  }
  std::vector<std::string> Shown(int viewRows) {
    std::vector<ScreenRow> rows;
    view.Compose(viewRows, rows);
    std::vector<std::string> texts;
    for (const ScreenRow& row : rows) texts.push_back(Text(row));
    return texts;
  }

  Screen screen;
  OutputChannel out{screen};
  ScreenHistory history;
  TerminalView view{screen, history};
};

TEST_F(TerminalViewTest, LiveViewOf24RowsShowsRows2To25) {
  ASSERT_EQ(history.Size(), static_cast<std::size_t>(HistoryRows));
  const auto shown = Shown(24);
  ASSERT_EQ(shown.size(), 24u);
  EXPECT_EQ(shown[0], "LINE 39");  // screen row 2
  EXPECT_EQ(shown[21], "LINE 60");
  EXPECT_EQ(shown[22], "");
  EXPECT_EQ(shown[23], "                          HIT ANY KEY TO CONTINUE.");
  EXPECT_EQ(view.CursorViewRow(24), 24);
}

// Scrolled back by n, the marker takes the top row and the rows under it
// start n rows above the live view's first, so LINE 37 (the newest row of
// the history) is in sight at n = 1; a page is the view less two rows, and
// the live view's first row stays in sight at its foot.
TEST_F(TerminalViewTest, ScrolledBackTheRowsUnderTheMarkerStartThatManyRowsUp) {
  struct Case {
    int back;
    std::string underMarker, lastRow;
  };
  for (const Case& c : {Case{1, "LINE 37", "LINE 60"}, Case{2, "LINE 36", "LINE 59"},
                        Case{23, "LINE 15", "LINE 38"}, Case{37, "LINE 1", "LINE 24"}}) {
    view.ReturnToLive();
    view.ScrollBy(c.back, 25);
    const auto shown = Shown(25);
    ASSERT_EQ(shown.size(), 25u);
    EXPECT_EQ(shown[0], ScrolledBackMarker(c.back)) << c.back;
    EXPECT_EQ(shown[1], c.underMarker) << c.back;
    EXPECT_EQ(shown[24], c.lastRow) << c.back;
    EXPECT_EQ(view.CursorViewRow(25), 0);
  }
}

// Whatever the height, n rows back bring n rows into sight that the live
// view does not show, up to a view of them all under the marker.
TEST_F(TerminalViewTest, EveryRowBackBringsARowIntoSight) {
  for (const int viewRows : {25, 24, 12}) {
    view.ReturnToLive();
    const auto live = Shown(viewRows);
    view.ScrollBy(1000, viewRows);
    const int farthest = view.RowsBack();
    for (int back = 1; back <= farthest; ++back) {
      view.ReturnToLive();
      view.ScrollBy(back, viewRows);
      const auto shown = Shown(viewRows);
      int unseen = 0;
      for (std::size_t r = 1; r < shown.size(); ++r) {
        if (std::find(live.begin(), live.end(), shown[r]) == live.end()) ++unseen;
      }
      EXPECT_EQ(unseen, std::min(back, viewRows - 1)) << viewRows << " rows, " << back << " back";
    }
  }
}

TEST_F(TerminalViewTest, ScrollingStopsWithTheOldestRowUnderTheMarkerAndReturnsToLive) {
  view.ScrollBy(1000, 25);
  EXPECT_EQ(view.RowsBack(), HistoryRows);
  EXPECT_EQ(Shown(25)[1], "LINE 1");
  view.ScrollBy(1000, 24);  // the live view of 24 rows starts a row lower
  EXPECT_EQ(view.RowsBack(), HistoryRows + 1);
  EXPECT_EQ(Shown(24)[1], "LINE 1");
  view.ScrollBy(0, 25);  // as after a resize: back within the strip
  EXPECT_EQ(view.RowsBack(), HistoryRows);

  view.ScrollBy(-3, 25);
  EXPECT_EQ(Shown(25)[1], "LINE 4");
  view.ScrollBy(-100, 25);
  EXPECT_FALSE(view.ScrolledBack());
  EXPECT_EQ(Shown(25)[0], "LINE 38");
}

// With nothing in the history a whole screen has nothing behind it; a view
// of 24 rows under a prompt on row 25 has screen row 1 behind it.
TEST(TerminalView, WithoutHistoryOnlyTheRowsAboveAShortViewAreBehindIt) {
  Screen screen;
  ScreenHistory history;
  screen.WatchLeavingRows(&history);
  OutputChannel out{screen};
  out.Text("TOP ROW");
  screen.MoveCursor(25, 1);
  TerminalView view{screen, history};
  view.ScrollBy(5, 25);
  EXPECT_FALSE(view.ScrolledBack());
  view.ScrollBy(5, 24);
  EXPECT_EQ(view.RowsBack(), 1);
  std::vector<ScreenRow> rows;
  view.Compose(24, rows);
  EXPECT_EQ(Text(rows[1]), "TOP ROW");
}

TEST_F(TerminalViewTest, MarkerSaysHowFarBackAndWhichKeyReturns) {
  for (int rows : {1, 2, 12345}) {
    const std::string marker = ScrolledBackMarker(rows);
    EXPECT_LE(marker.size(), 80u);
    EXPECT_NE(
        marker.find("SCROLLED BACK " + std::to_string(rows) + (rows == 1 ? " ROW." : " ROWS.")),
        std::string::npos);
    EXPECT_NE(marker.find("ANY OTHER KEY"), std::string::npos);
  }
}

}  // namespace
}  // namespace tide
