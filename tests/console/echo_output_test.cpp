#include "console/echo_output.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/test_console.hpp"

namespace tide {
namespace {

// Zone 2 starts at column 15, the tab goes to column 30.
const std::string Line =
    "AB" + std::string(12, ' ') + " 2024 " + std::string(9, ' ') + " 2.3" + "  XYZW";

void WriteEveryItem(EchoOutput& output) {
  output.Text("AB");
  output.NextZone();
  output.Number(2024);
  output.Tab(30);
  output.Picture("##.#", 2.25);
  output.Blanks(2);
  output.PictureText("\\  \\", "XYZW");
  output.LineEnd();
}

TEST(EchoOutput, WithoutEchoOnlyTheScreenGetsTheItems) {
  testing::TestConsole t;
  EchoOutput output(t.console, false);
  WriteEveryItem(output);
  EXPECT_EQ(t.Row(1), Line);
  EXPECT_EQ(t.Printed(), "");
}

TEST(EchoOutput, WithEchoThePrinterGetsTheSameItems) {
  testing::TestConsole t;
  EchoOutput output(t.console, true);
  WriteEveryItem(output);
  EXPECT_EQ(t.Row(1), Line);
  EXPECT_EQ(t.Printed(), Line + "\r\n");
}

TEST(EchoOutput, EachDevicePlacesItemsByItsOwnColumn) {
  testing::TestConsole t;
  t.screen.MoveCursor(1, 60);
  EchoOutput output(t.console, true);
  output.NextZone();
  output.Text("Z");
  EXPECT_EQ(t.screen.CharAt(2, 1), 'Z');
  EXPECT_EQ(t.Printed(), std::string(14, ' ') + "Z");
}

// Text from a file reaches the screen as it is (glyphs of the code page) and
// the printer without the bytes it would take as commands.
TEST(EchoOutput, FileTextGoesToPaperWithBlanksForControlBytes) {
  testing::TestConsole t;
  EchoOutput output(t.console, true);
  const std::string name(
      "A\x1b"
      "E\x07\r\x0c"
      "B\0C\x1f\x7f\xb3",
      12);
  output.FileText(name);
  output.LineEnd();
  EXPECT_EQ(t.Row(1), name);
  EXPECT_EQ(t.Printed(), std::string("A E   B C \x7f\xb3\r\n"));
}

}  // namespace
}  // namespace tide
