/*
 * Drives a Screen through its public calls and checks the cell codes, the cursor and the change
 * counter that come back. Rows and columns count from 1, and each test builds its own Screen, so
 * no state passes between tests. Write feeds text in one character at a time and RowText reads a
 * row back without its trailing blanks. LabelRows gives the rows distinct texts, so a scroll shows
 * as labels that have moved up.
 */
#include "console/screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tide {
namespace {

// The cast turns a char that is negative where char is signed into its code from 128 to 255.
void Write(Screen& screen, std::string_view text) {
  for (const char c : text) screen.PutChar(static_cast<std::uint8_t>(c));
}

// Leading blanks stay, so the result still shows the column where text begins; a row of blanks
// comes back as "".
std::string RowText(const Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= ScreenColumns; ++column) {
    text.push_back(static_cast<char>(screen.CharAt(row, column)));
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Fills rows 1 to 25 with "R1".."R25" at column 1.
void LabelRows(Screen& screen) {
  for (int row = 1; row <= ScreenRows; ++row) {
    screen.MoveCursor(row, 1);
    Write(screen, "R" + std::to_string(row));
  }
}

TEST(Screen, StartsBlankWithTheCursorHome) {
  const Screen screen;
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      // ASSERT ends the test at the first wrong cell, where EXPECT would go on to report the rest
      // of the grid too.
      ASSERT_EQ(screen.CharAt(row, column), 32);
    }
  }
}

TEST(Screen, EightyCharactersFillOneRowAndMoveOn) {
  Screen screen;
  Write(screen, std::string(79, 'A'));
  EXPECT_EQ(screen.CursorColumn(), 80);
  Write(screen, "B");
  // The wrap happens as soon as column 80 is filled, not when the next character arrives: the
  // cursor is already at (2, 1).
  EXPECT_EQ(screen.CharAt(1, 80), 'B');
  EXPECT_EQ(screen.CursorRow(), 2);
  EXPECT_EQ(screen.CursorColumn(), 1);
  // A line end after a full row leaves an empty row.
  screen.LineEnd();
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(RowText(screen, 2), "");
}

TEST(Screen, LineEndOnRow24ScrollsRowsAboveRow25) {
  Screen screen;
  LabelRows(screen);
  screen.MoveCursor(24, 10);
  screen.LineEnd();
  EXPECT_EQ(screen.CursorRow(), 24);
  EXPECT_EQ(screen.CursorColumn(), 1);
  // R1 is lost, R2 to R24 move up to rows 1 to 23 and row 24 comes in blank.
  EXPECT_EQ(RowText(screen, 1), "R2");
  EXPECT_EQ(RowText(screen, 23), "R24");
  EXPECT_EQ(RowText(screen, 24), "");
  EXPECT_EQ(RowText(screen, 25), "R25");
}

TEST(Screen, LineEndOrWrapOnRow25ScrollsAndReturnsToRow24) {
  Screen screen;
  LabelRows(screen);
  screen.MoveCursor(25, 79);
  Write(screen, "XY");  // Y goes into column 80: the wrap scrolls rows 1 to 24
  EXPECT_EQ(screen.CursorRow(), 24);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(RowText(screen, 1), "R2");
  // Row 25 takes no part in the scroll: R25 fills columns 1 to 3, the blanks 4 to 78, and X and Y
  // 79 and 80.
  EXPECT_EQ(RowText(screen, 25), "R25" + std::string(75, ' ') + "XY");

  screen.MoveCursor(25, 5);
  screen.LineEnd();
  EXPECT_EQ(screen.CursorRow(), 24);
  EXPECT_EQ(RowText(screen, 1), "R3");
  EXPECT_EQ(RowText(screen, 25).substr(0, 3), "R25");
}

TEST(Screen, WrapOnRow24Scrolls) {
  Screen screen;
  screen.MoveCursor(24, 1);
  // The last W scrolls its own row up to 23, so Z lands at (24, 1).
  Write(screen, std::string(80, 'W') + "Z");
  EXPECT_EQ(RowText(screen, 23), std::string(80, 'W'));
  EXPECT_EQ(RowText(screen, 24), "Z");
  EXPECT_EQ(screen.CursorRow(), 24);
  EXPECT_EQ(screen.CursorColumn(), 2);
}

TEST(Screen, ClearBlanksEveryRowAndHomesTheCursor) {
  Screen screen;
  LabelRows(screen);
  screen.Clear();
  for (int row = 1; row <= ScreenRows; ++row) EXPECT_EQ(RowText(screen, row), "");
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(Screen, EraseBackStepsOverTheRowStartButNotAboveRow1) {
  Screen screen;
  screen.MoveCursor(3, 79);
  Write(screen, "AB");  // the cursor is now at (4, 1)
  screen.EraseBack();
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.CursorColumn(), 80);
  EXPECT_EQ(screen.CharAt(3, 80), 32);
  EXPECT_EQ(screen.CharAt(3, 79), 'A');

  screen.MoveCursor(1, 1);
  Write(screen, "C");
  screen.EraseBack();
  // The first call took away the C and went back to (1, 1); this one has nowhere to go and must
  // leave the cursor there.
  screen.EraseBack();
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CharAt(1, 1), 32);
}

TEST(Screen, KeepsCursorAndReadsInsideTheScreen) {
  Screen screen;
  // Row and column are limited separately: 0 becomes 1 while 99 becomes 80.
  screen.MoveCursor(0, 99);
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 80);
  screen.MoveCursor(30, -4);
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CharAt(0, 1), 32);
  EXPECT_EQ(screen.CharAt(26, 81), 32);
}

TEST(Screen, CodePageCharactersAreKeptAsCodes) {
  Screen screen;
  screen.PutChar(201);
  screen.PutChar(219);
  EXPECT_EQ(screen.CharAt(1, 1), 201);
  EXPECT_EQ(screen.CharAt(1, 2), 219);
}

TEST(Screen, EveryChangeBumpsTheVersion) {
  Screen screen;
  std::uint64_t last = screen.Version();
  // Each call covers just the steps since the previous one, because it stores the version it has
  // read. The last check below makes no change in between and so expects false.
  const auto changed = [&] {
    const bool bumped = screen.Version() > last;
    last = screen.Version();
    return bumped;
  };
  screen.PutChar('A');
  EXPECT_TRUE(changed());
  screen.LineEnd();
  EXPECT_TRUE(changed());
  screen.MoveCursor(5, 5);
  EXPECT_TRUE(changed());
  screen.EraseBack();
  EXPECT_TRUE(changed());
  screen.Clear();
  EXPECT_TRUE(changed());
  EXPECT_FALSE(changed());
}

}  // namespace
}  // namespace tide
