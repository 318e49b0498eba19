/*
 * Checks the date label on the screen and on the printer together. Each test wraps a TestConsole
 * in an EchoOutput, whose flag decides whether the printer gets a copy, and calls PrintDateLabel
 * with a cursor from CursorAt. Screen rows and printed bytes are then compared with the expected
 * text.
 */
#include "products/date_label.hpp"

#include <gtest/gtest.h>

#include "support/test_console.hpp"

namespace tide {
namespace {

using testing::TestConsole;

// Takes the date unchecked, so a day such as 40 reaches the label.
DayCursor CursorAt(int year, int month, int day) {
  DayCursor cursor;
  cursor.year = static_cast<std::int16_t>(year);
  cursor.month = static_cast<std::int16_t>(month);
  cursor.day = static_cast<std::int16_t>(day);
  return cursor;
}

TEST(PrintDateLabel, WritesALineBreakAndTenCharactersOnBothDevices) {
  // Labels from the running calendar's examples: two-character month and day forms.
  struct Case {
    int year, month, day;
    const char* label;
  };
  const Case cases[] = {
      {2024, 6, 1, "2024/06/01"},  {2024, 11, 30, "2024/11/30"}, {1950, 1, 9, "1950/01/09"},
      {2024, 1, 40, "2024/01/40"},  // a typed day outside its month is shown as typed
      {999, 12, 31, " 999/12/31"},  // the year is right-aligned in "####"
  };
  for (const Case& c : cases) {
    TestConsole tc;
    EchoOutput out(tc.console, true);
    // One character on each device moves both off column 1, so the label must break the line to
    // land on row 2.
    tc.out.Text("X");
    tc.printOut.Text("X");
    PrintDateLabel(out, CursorAt(c.year, c.month, c.day));
    EXPECT_EQ(tc.Row(2), c.label);
    EXPECT_EQ(tc.screen.CursorRow(), 2);
    // Ten characters from column 1 leave the cursor at 11.
    EXPECT_EQ(tc.screen.CursorColumn(), 11);
    EXPECT_EQ(tc.Printed(), std::string("X\r\n") + c.label);
    EXPECT_EQ(tc.printOut.Column(), 11);
  }
}

TEST(PrintDateLabel, BreaksTheLineEvenAtColumnOne) {
  TestConsole tc;
  EchoOutput out(tc.console, true);
  PrintDateLabel(out, CursorAt(2026, 12, 15));
  EXPECT_EQ(tc.Row(1), "");
  EXPECT_EQ(tc.Row(2), "2026/12/15");
  EXPECT_EQ(tc.Printed(), "\r\n2026/12/15");
}

TEST(PrintDateLabel, LeavesThePrinterAloneWithoutEcho) {
  TestConsole tc;
  EchoOutput out(tc.console, false);
  PrintDateLabel(out, CursorAt(2026, 12, 15));
  EXPECT_EQ(tc.Row(2), "2026/12/15");
  // Without echo not even the line break is printed.
  EXPECT_EQ(tc.Printed(), "");
}

}  // namespace
}  // namespace tide
