/*
 * Checks where printed items land when a channel writes to a screen or a printer. The screen tests
 * put the cursor on row 1, send items and read back cells and the cursor, so an expected column is
 * the start column plus the widths written. An item that does not fit in the rest of the 80
 * columns goes whole to the next line. The printer test applies the same placement to a byte
 * stream, where moves show up as blanks and CR LF.
 */
#include "console/output_channel.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/printer.hpp"
#include "console/screen.hpp"

namespace tide {
namespace {

struct ScreenChannel : ::testing::Test {
  void At(int column) { screen.MoveCursor(1, column); }
  // Must stay declared before out, which is built from it: members are constructed in declaration
  // order.
  Screen screen;
  OutputChannel out{screen};
};

TEST_F(ScreenChannel, AnItemThatDoesNotFitStartsANewLine) {
  At(75);
  out.Text("ABCDEFG");  // 7 characters, 6 columns left
  EXPECT_EQ(screen.CharAt(2, 1), 'A');
  EXPECT_EQ(screen.CharAt(1, 75), 32);

  screen.Clear();
  At(74);
  out.Text("ABCDEFG");  // exactly to column 80
  EXPECT_EQ(screen.CharAt(1, 80), 'G');
  EXPECT_EQ(screen.CursorRow(), 2);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST_F(ScreenChannel, AnItemLongerThanTheLineIsWrittenWholeFromColumn1) {
  // The cursor is already at column 1, so no line end comes first: 80 characters fill row 1 and
  // the other 5 leave the cursor at column 6.
  out.Text(std::string(85, 'L'));
  EXPECT_EQ(screen.CharAt(1, 80), 'L');
  EXPECT_EQ(screen.CharAt(2, 5), 'L');
  EXPECT_EQ(screen.CursorColumn(), 6);
}

TEST_F(ScreenChannel, ANumberIsOneItemWithItsBlanks) {
  At(76);
  out.Number(2024);  // " 2024 " needs 6 columns, 5 are left
  EXPECT_EQ(screen.CursorRow(), 2);
  EXPECT_EQ(screen.CharAt(2, 2), '2');
  EXPECT_EQ(screen.CursorColumn(), 7);
}

TEST_F(ScreenChannel, APictureIsOneItem) {
  At(78);
  out.Picture("###.#", 1.25);
  EXPECT_EQ(screen.CursorRow(), 2);
  EXPECT_EQ(screen.CursorColumn(), 6);
  EXPECT_EQ(screen.CharAt(2, 3), '1');
  // This picture is four characters wide, so ABCD takes columns 6 to 9.
  out.PictureText("\\  \\", "ABCDEF");
  EXPECT_EQ(screen.CharAt(2, 9), 'D');
}

struct ZoneCase {
  int from;
  int row;
  int column;
};

// Zone starts 1, 15, 29, 43, 57; from column 57 on the line ends instead.
TEST_F(ScreenChannel, NextZoneMovesToTheNextZoneStart) {
  const ZoneCase cases[] = {
      {1, 1, 15},  {14, 1, 15}, {15, 1, 29}, {28, 1, 29}, {43, 1, 57},
      {56, 1, 57}, {57, 2, 1},  {70, 2, 1},  {80, 2, 1},
  };
  for (const auto& c : cases) {
    screen.Clear();
    At(c.from);
    out.NextZone();
    EXPECT_EQ(screen.CursorRow(), c.row) << c.from;
    EXPECT_EQ(screen.CursorColumn(), c.column) << c.from;
  }
}

TEST_F(ScreenChannel, AnItemAfterANextZoneFromColumn57GoesToTheNextLine) {
  At(20);
  // 23 characters from column 20 leave the cursor at 43, itself a zone start, so the next zone is
  // 57.
  out.Text("TIDE PREDICTION PROGRAM");
  out.NextZone();
  out.Text("2026-12-22");  // the screen heading: the date at columns 57 to 66
  EXPECT_EQ(screen.CharAt(1, 57), '2');
  EXPECT_EQ(screen.CharAt(1, 66), '2');
  out.NextZone();
  out.Text("X");
  EXPECT_EQ(screen.CharAt(2, 1), 'X');
}

struct TabCase {
  int from;
  int to;
  int row;
  int column;
};

TEST_F(ScreenChannel, TabWritesBlanksUpToTheColumnOrGoesToTheNextLine) {
  const TabCase cases[] = {
      {5, 20, 1, 20}, {20, 20, 1, 20}, {30, 10, 2, 10}, {1, 80, 1, 80}, {80, 1, 2, 1},
  };
  for (const auto& c : cases) {
    screen.Clear();
    At(c.from);
    out.Tab(c.to);
    EXPECT_EQ(screen.CursorRow(), c.row) << c.from << "->" << c.to;
    EXPECT_EQ(screen.CursorColumn(), c.column) << c.from << "->" << c.to;
  }
}

TEST_F(ScreenChannel, TabWritesBlanksOverWhatStandsThere) {
  out.Text("ABCDEF");
  At(2);
  // Blanks go to columns 2 to 4; the target column keeps its E.
  out.Tab(5);
  EXPECT_EQ(screen.CharAt(1, 1), 'A');
  EXPECT_EQ(screen.CharAt(1, 4), 32);
  EXPECT_EQ(screen.CharAt(1, 5), 'E');
}

// A count of blanks is an item: five blanks at column 78 start the next line,
// while three still fit and end exactly at the row's end.
TEST_F(ScreenChannel, BlanksThatDoNotFitStartANewLine) {
  At(78);
  out.Blanks(5);
  EXPECT_EQ(screen.CursorRow(), 2);
  EXPECT_EQ(screen.CursorColumn(), 6);
  At(78);
  out.Blanks(3);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(PrinterChannel, PlacesItemsByThePrintersOwnColumn) {
  MemoryPrinterSink sink;
  Printer printer(sink);
  OutputChannel out(printer);
  out.Text("AB");
  out.NextZone();
  // Twelve blanks took the column from 3 to 15. The minus sign stands where a positive number has
  // its leading blank, so five characters lead to column 20 and the tab adds ten.
  out.Number(-2.5);
  out.Tab(30);
  out.Picture("##.#", 1.25);
  out.LineEnd();
  EXPECT_EQ(sink.Bytes(),
            "AB" + std::string(12, ' ') + "-2.5 " + std::string(10, ' ') + " 1.3\r\n");
  out.Tab(60);
  out.Text(std::string(30, 'x'));  // does not fit after column 60
  EXPECT_EQ(sink.Bytes().substr(sink.Bytes().size() - 32), "\r\n" + std::string(30, 'x'));
}

}  // namespace
}  // namespace tide
