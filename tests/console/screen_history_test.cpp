#include "console/screen_history.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/output_channel.hpp"
#include "console/screen.hpp"

namespace tide {
namespace {

std::string Text(const ScreenRow& row) {
  std::string text(row.begin(), row.end());
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

ScreenRow RowOf(const std::string& text) {
  ScreenRow row{};
  row.fill(' ');
  std::copy(text.begin(), text.end(), row.begin());
  return row;
}

TEST(ScreenHistory, KeepsTheLastRowsOldestFirstOnceFull) {
  ScreenHistory history(3);
  EXPECT_EQ(history.Size(), 0u);
  for (const char* text : {"A", "B"}) history.RowLeft(RowOf(text));
  ASSERT_EQ(history.Size(), 2u);
  EXPECT_EQ(Text(history.Row(0)), "A");
  EXPECT_EQ(Text(history.Row(1)), "B");
  for (const char* text : {"C", "D", "E"}) history.RowLeft(RowOf(text));
  ASSERT_EQ(history.Size(), 3u);
  EXPECT_EQ(Text(history.Row(0)), "C");
  EXPECT_EQ(Text(history.Row(1)), "D");
  EXPECT_EQ(Text(history.Row(2)), "E");
}

TEST(ScreenHistory, HoldsAtLeastFiveThousandRowsByDefault) {
  ScreenHistory history;
  EXPECT_GE(history.Capacity(), 5000u);
  for (int i = 0; i < 12000; ++i) history.RowLeft(RowOf(std::to_string(i)));
  EXPECT_EQ(history.Size(), history.Capacity());
  EXPECT_EQ(Text(history.Row(history.Size() - 1)), "11999");
  EXPECT_EQ(Text(history.Row(0)), std::to_string(12000 - history.Capacity()));
}

// The screen hands over what scrolls off row 1 and, when cleared, rows 1 to
// 24 down to the last that is not blank; row 25 stays out of the history.
TEST(ScreenHistory, GetsTheRowsThatScrollOffAndThoseAClearWipes) {
  Screen screen;
  OutputChannel out{screen};
  ScreenHistory history;
  screen.WatchLeavingRows(&history);
  for (int line = 1; line <= 26; ++line) {
    out.Text("LINE " + std::to_string(line));
    out.LineEnd();
  }
  ASSERT_EQ(history.Size(), 3u);  // 26 line ends from row 1: three scrolls
  EXPECT_EQ(Text(history.Row(0)), "LINE 1");
  EXPECT_EQ(Text(history.Row(2)), "LINE 3");
  screen.MoveCursor(25, 27);
  out.Text("HIT ANY KEY TO CONTINUE.");
  screen.Clear();
  ASSERT_EQ(history.Size(), 3u + 23u);  // rows 1 to 23 hold LINE 4 to 26; row 24 is blank
  EXPECT_EQ(Text(history.Row(3)), "LINE 4");
  EXPECT_EQ(Text(history.Row(25)), "LINE 26");
  screen.Clear();  // a blank screen adds nothing
  EXPECT_EQ(history.Size(), 26u);
  screen.WatchLeavingRows(nullptr);
  out.Text("X");
  screen.Clear();
  EXPECT_EQ(history.Size(), 26u);
}

}  // namespace
}  // namespace tide
