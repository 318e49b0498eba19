#include "print_tool/print_stream.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "print_tool/text_writer.hpp"

namespace tide {
namespace {

// What the reader gave: each line's text and ending, and the modes of its
// cells as one letter each (. plain, c condensed, b bold, B both).
struct Collected : PrintSink {
  void Line(const PrintLine& line) override {
    std::string modes;
    for (const PrintCell& cell : line.cells) {
      modes += cell.condensed ? (cell.emphasised ? 'B' : 'c') : (cell.emphasised ? 'b' : '.');
    }
    const char* ending = line.ending == LineEnding::LineFeed   ? "\\n"
                         : line.ending == LineEnding::FormFeed ? "\\f"
                                                               : "";
    lines.push_back(LineText(line) + ending);
    lineModes.push_back(modes);
    pageLengths.push_back(line.pageLength);
  }
  void End() override { ++ends; }

  std::vector<std::string> lines;
  std::vector<std::string> lineModes;
  std::vector<int> pageLengths;
  int ends = 0;
};

Collected Read(const std::string& bytes) {
  Collected sink;
  PrintStreamReader reader(sink);
  reader.Feed(bytes);
  reader.Finish();
  return sink;
}

using Lines = std::vector<std::string>;
using namespace std::string_literals;  // "...\x00..."s keeps its NULs

TEST(PrintStreamReader, TakesOutTheProgramsSequencesAndMapsTheCodePage) {
  const Collected read =
      Read("\x1bt\x01\r\n\x1bO\r\n06/01   \xda\xc4\xc2\xbf \r\n        \xb3 \xdf\xdc\xdb\x0c\r\n");
  EXPECT_EQ(read.lines, (Lines{"\\n", "\\n", "06/01   ┌─┬┐ \\n", "        │ ▀▄█\\f", "\\n"}));
  EXPECT_EQ(read.ends, 1);
}

TEST(PrintStreamReader, EndsLinesAtLfVtAndFormFeedAndReturnsTheCarriageThere) {
  struct Case {
    std::string bytes;
    Lines lines;
  };
  const Case cases[] = {
      {"A\nB\n", {"A\\n", "B\\n"}},  // bare LF: no staircase
      {"A\r\nB", {"A\\n", "B"}},     // the last line without its end
      {"A\x0b"
       "B\r\n",
       {"A\\n", "B\\n"}},  // vertical tab
      {"AB\x0c"
       "C\r\n",
       {"AB\\f", "C\\n"}},           // a form feed in the middle of a line
      {"\x0c\x0c", {"\\f", "\\f"}},  // stray form feeds
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.bytes).lines, c.lines) << c.bytes;
}

TEST(PrintStreamReader, CarriageReturnBackspaceAndTabMoveTheCarriageOverTheLine) {
  struct Case {
    std::string bytes;
    std::string line;
  };
  const Case cases[] = {
      {"ABCD\rxy\n", "xyCD\\n"},   // printed over
      {"ABCD\r  x\n", "ABxD\\n"},  // blanks leave the paper as it was
      {"AB\bC\n", "AC\\n"},
      {"\bA\n", "A\\n"},           // no further back than the margin
      {"A\tB\n", "A       B\\n"},  // tab stops every 8 columns
      {"ABC\x18"
       "D\n",
       "D\\n"},  // CAN cancels the line so far
      {"A\x07\x0e"
       "B\x14\x11\x13\x7f\x00"
       "C\n"s,
       "ABC\\n"},  // other controls print nothing
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.bytes).lines, Lines{c.line}) << c.bytes;
}

TEST(PrintStreamReader, CarriesCondensedAndEmphasisedWithTheCharacters) {
  struct Case {
    std::string bytes;
    std::string text;
    std::string modes;
  };
  const Case cases[] = {
      {"a\x0f"
       "b\x12"
       "c\n",
       "abc\\n", ".c."},  // SI, DC2
      {"a\x1b\x0f"
       "b\n",
       "ab\\n", ".c"},  // ESC SI
      {"a\x1b"
       "Eb\x1b"
       "Fc\n",
       "abc\\n", ".b."},                     // ESC E, ESC F
      {"a\x1bGb\x1bHc\n", "abc\\n", ".b."},  // double-strike prints bold
      {"\x1b!\x0c"
       "a\x1b!\x00"
       "b\n"s,
       "ab\\n", "B."},  // ESC ! bits 2 and 3
      {"\x1b"
       "E\x0f"
       "a\x1b@b\n",
       "ab\\n", "B."},  // ESC @ resets the modes
  };
  for (const Case& c : cases) {
    const Collected read = Read(c.bytes);
    ASSERT_EQ(read.lines, Lines{c.text}) << c.bytes;
    EXPECT_EQ(read.lineModes[0], c.modes) << c.bytes;
  }
}

TEST(PrintStreamReader, SkipsParametersAndGraphicsDataOfOtherSequences) {
  struct Case {
    std::string bytes;
    std::string line;
  };
  const Case cases[] = {
      {std::string("a\x1b"
                   "3\x18"
                   "b\n"),
       "ab\\n"},  // ESC 3 n
      {"a\x1b$\x10\x00"
       "b\n"s,
       "ab\\n"},  // ESC $ nL nH
      {"a\x1bK\x03\x00\x41\x42\x43"
       "b\n"s,
       "ab\\n"},  // 3 columns of image
      {"a\x1b*\x21\x02\x00"
       "123456b\n"s,
       "ab\\n"},  // 24-pin: 3 bytes a column
      {"a\x1b"
       "D\x08\x10\x00"
       "b\n"s,
       "ab\\n"},  // tab stops to NUL
      {"a\x1b(U\x01\x00\x0a"
       "b\n"s,
       "ab\\n"},  // ESC ( with its length
      {"a\x1b"
       "~b\n",
       "ab\\n"},  // unknown: ESC and one byte
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.bytes).lines, Lines{c.line}) << c.bytes;
}

TEST(PrintStreamReader, CutSequencesAtTheEndAreDroppedAndPiecesReadAsTheWhole) {
  for (const std::string& cut : {"AB\x1b"s, "AB\x1bt"s, "AB\x1bK\x05"s, "AB\x1bK\x05\x00xy"s}) {
    EXPECT_EQ(Read(cut).lines, Lines{"AB"}) << cut;
  }
  const std::string stream =
      "\x1bt\x01\r\nX\x1b"
      "E\xdb\x1b"
      "F\r\n\x1bK\x02\x00zzY\x0c\r\n"s;
  const Lines whole = Read(stream).lines;
  for (std::size_t piece = 1; piece <= 4; ++piece) {
    Collected sink;
    PrintStreamReader reader(sink);
    for (std::size_t at = 0; at < stream.size(); at += piece) reader.Feed(stream.substr(at, piece));
    reader.Finish();
    EXPECT_EQ(sink.lines, whole) << "pieces of " << piece;
  }
}

TEST(PrintStreamReader, PageLengthFollowsEscC) {
  // ESC C n lines (1 to 127), ESC C NUL n inches (1 to 22) at 6 lines an
  // inch; out-of-range values are ignored; ESC @ goes back to 66.
  const Collected read = Read(
      "a\n\x1b"
      "C\x30"
      "b\n\x1b"
      "C\x00\x05"
      "c\n\x1b"
      "C\x00\x16"
      "d\n"
      "\x1b"
      "C\x80"
      "e\n\x1b"
      "C\x00\x17"
      "f\n\x1b@g\n"s);
  EXPECT_EQ(read.pageLengths, (std::vector<int>{66, 48, 30, 132, 132, 132, 66}));
}

// A line is held only up to LongestHeldLine columns: a longer one comes in
// pieces of that many, as it streams, which join into the same text.
TEST(PrintStreamReader, SendsAVeryLongLineInPiecesAsItComes) {
  struct Widths : PrintSink {
    void Line(const PrintLine& line) override {
      widest = std::max(widest, line.cells.size());
      pieces += line.ending == LineEnding::Continues ? 1 : 0;
      text += LineText(line);
    }
    void End() override {}
    std::size_t widest = 0;
    int pieces = 0;
    std::string text;
  };
  Widths sink;
  PrintStreamReader reader(sink);
  const std::string chunk = "ABCDEFG\t";  // eight columns
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    reader.Feed(chunk);
    expected += "ABCDEFG ";
  }
  EXPECT_GE(sink.pieces, 4);  // sent before the stream ends
  reader.Feed("\t\t\r\n");
  reader.Finish();
  EXPECT_EQ(sink.widest, LongestHeldLine);
  expected.pop_back();  // the blanks a line ends with are not printed
  EXPECT_TRUE(sink.text == expected) << sink.text.size() << " characters, not " << expected.size();
}

}  // namespace
}  // namespace tide
