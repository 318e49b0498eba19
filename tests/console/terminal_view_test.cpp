/*
 * Checks which rows of the 25-row screen and its history a terminal window shows. ViewRowCount
 * turns the window's size into a number of rows, LiveTopRow picks the first screen row from the
 * cursor, and TerminalView composes the rows themselves. The fixture writes more lines than the
 * screen holds, so that rows leave into a ScreenHistory the view can scroll back through.
 */
#include "console/terminal_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/output_channel.hpp"

namespace tide {
namespace {

// For a row of blanks the search gives npos, and adding 1 wraps it to 0, so the result is "".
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
    // A count of 0 means the window is too small, and one short measure is enough: 79 columns give
    // 0 even with 25 rows.
    EXPECT_EQ(ViewRowCount(c.rows, c.columns), c.shown) << c.rows << " x " << c.columns;
  }
}

TEST(TerminalView, LiveViewHoldsTheCursorWithAsManyRowsAboveItAsFit) {
  struct Case {
    int cursorRow, viewRows, topRow;
  };
  for (const Case& c : {Case{25, 24, 2}, Case{24, 24, 1}, Case{1, 24, 1}, Case{12, 12, 1},
                        Case{14, 12, 3}, Case{25, 12, 14}, Case{25, 25, 1}, Case{3, 25, 1}}) {
    // The expected value is cursorRow - viewRows + 1, but at least 1: 14 - 12 + 1 = 3, while 3 -
    // 25 + 1 = -21 becomes 1.
    EXPECT_EQ(LiveTopRow(c.cursorRow, c.viewRows), c.topRow)
        << "cursor " << c.cursorRow << ", " << c.viewRows << " rows";
  }
}

// 30 lines, each with its line end, then the continue prompt: LINE 1 to 7
// have scrolled off into the history, rows 1 to 23 hold LINE 8 to 30.
class TerminalViewTest : public ::testing::Test {
 protected:
  TerminalViewTest() {
    // The history has to be attached before the first line is written, or rows that scroll off
    // earlier would be missing from it.
    screen.WatchLeavingRows(&history);
    for (int line = 1; line <= 30; ++line) {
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

  // The members below are built from screen and history, so these must be declared before them.
  Screen screen;
  OutputChannel out{screen};
  ScreenHistory history;
  TerminalView view{screen, history};
};

TEST_F(TerminalViewTest, LiveViewOf24RowsShowsRows2To25) {
  const auto shown = Shown(24);
  ASSERT_EQ(shown.size(), 24u);
  EXPECT_EQ(shown[0], "LINE 9");  // screen row 2
  EXPECT_EQ(shown[21], "LINE 30");
  EXPECT_EQ(shown[22], "");
  EXPECT_EQ(shown[23], "                          HIT ANY KEY TO CONTINUE.");
  EXPECT_EQ(view.CursorViewRow(24), 24);
}

TEST_F(TerminalViewTest, ScrolledBackTheMarkerTopsTheRowsBeforeTheLiveOnes) {
  view.ScrollBy(1, 25);
  auto shown = Shown(25);
  EXPECT_EQ(shown[0], ScrolledBackMarker(1));
  EXPECT_EQ(shown[1], "LINE 8");  // the live top row, one row down
  EXPECT_EQ(shown[23], "LINE 30");
  // 0 means the cursor is out of view: scrolling one row back has pushed screen row 25 off the
  // bottom.
  EXPECT_EQ(view.CursorViewRow(25), 0);

  view.ScrollBy(1000, 25);  // stops with the oldest row under the marker
  // Seven rows are in the history, and one more step makes up for the row the marker covers: 7 + 1
  // = 8.
  EXPECT_EQ(view.RowsBack(), 8);
  shown = Shown(25);
  EXPECT_EQ(shown[1], "LINE 1");
  EXPECT_EQ(shown[7], "LINE 7");
  EXPECT_EQ(shown[8], "LINE 8");

  view.ScrollBy(-3, 25);
  EXPECT_EQ(Shown(25)[1], "LINE 4");
  view.ScrollBy(-100, 25);
  EXPECT_FALSE(view.ScrolledBack());
  EXPECT_EQ(Shown(25)[0], "LINE 8");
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
