/*
 * Checks how station-file bytes become numbers and texts, first with ParseNumber on single
 * strings, then with ItemReader on whole byte strings. Most reader tests go through ExpectNumbers
 * or ExpectTexts, which drain one reader into a list and compare it, line numbers included, with a
 * list written by hand. A reader keeps its position between calls, so the order and kind of reads
 * decide what each one returns.
 */
#include "station/item_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tide {
namespace {

struct NumberCase {
  const char* text;
  double value;
};

// Expected values are the numbers as written, by hand.
TEST(ParseNumber, ReadsSignsPointsAndBothExponentLetters) {
  // D works like E, so "25D-1" is 25 x 0.1 = 2.5. A value too small for a double is accepted as 0.
  // "1000E-310" needs digits and exponent taken together: 1E-310 by itself is below the normal
  // double range and would lose precision.
  const NumberCase cases[] = {
      {"0", 0},    {"5.203", 5.203}, {"-0.217", -0.217}, {"+12", 12},    {".5", 0.5},
      {"5.", 5},   {"1.5E2", 150},   {"1.5D2", 150},     {"25D-1", 2.5}, {"-1e+3", -1000},
      {"2d1", 20}, {"007", 7},       {"1E-999", 0},      {"0.0E999", 0}, {"1000E-310", 1e-307},
  };
  for (const auto& c : cases) {
    const auto value = ParseNumber(c.text);
    // Must be an ASSERT: the next line dereferences the value, which is undefined when there is
    // none.
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
  }
}

TEST(ParseNumber, RefusesTextThatIsNoNumberAndValuesTooLarge) {
  // The whole text has to be used up, so "12a" and "1E5." fail despite a good beginning. Overflow
  // is refused, unlike underflow.
  const char* cases[] = {"abc", "-",   "+",   ".",    "1.2.3",  "1E",    "1E+",
                         "E5",  "1,5", "1 5", "0x10", "12a",    "1E999", "-1D400",
                         "nan", "inf", "--1", "1E5.", "1.5E2E", "\"1\""};
  for (const char* text : cases) EXPECT_FALSE(ParseNumber(text).has_value()) << text;
}

struct ReadNumber {
  double value;
  NumberStatus status;
  int line;
};

std::vector<ReadNumber> ReadAllNumbers(const std::string& bytes) {
  ItemReader reader(bytes);
  std::vector<ReadNumber> read;
  while (true) {
    const NumberItem item = reader.ReadNumber();
    read.push_back({item.value, item.status, item.line});
    // Only PastEnd stops the loop; empty and bad items are listed and reading goes on. The end
    // item is stored first, so each expected list closes with its line.
    if (item.status == NumberStatus::PastEnd) return read;
  }
}

void ExpectNumbers(const std::string& bytes, const std::vector<ReadNumber>& expected) {
  const std::vector<ReadNumber> read = ReadAllNumbers(bytes);
  // Guards the indexing of expected below.
  ASSERT_EQ(read.size(), expected.size()) << bytes;
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_DOUBLE_EQ(read[i].value, expected[i].value) << bytes << " item " << i;
    EXPECT_EQ(read[i].status, expected[i].status) << bytes << " item " << i;
    EXPECT_EQ(read[i].line, expected[i].line) << bytes << " item " << i;
  }
}

constexpr NumberStatus R = NumberStatus::Read;
constexpr NumberStatus E = NumberStatus::Empty;
constexpr NumberStatus B = NumberStatus::Bad;
constexpr NumberStatus End = NumberStatus::PastEnd;

TEST(ItemReader, CommasAndLineEndsSeparateNumbersAlike) {
  // A final line end adds no empty item but does move the end to the next line, here 3.
  ExpectNumbers("1,2\r\n3,4\r\n", {{1, R, 1}, {2, R, 1}, {3, R, 2}, {4, R, 2}, {0, End, 3}});
  ExpectNumbers("1,2,3,4", {{1, R, 1}, {2, R, 1}, {3, R, 1}, {4, R, 1}, {0, End, 1}});
}

TEST(ItemReader, BlanksAloneSeparateNumbers) {
  ExpectNumbers("1 2   3\r\n", {{1, R, 1}, {2, R, 1}, {3, R, 1}, {0, End, 2}});
  // Blanks before a comma belong to the separator, not to an empty item.
  ExpectNumbers("  1  ,  2  \r\n3", {{1, R, 1}, {2, R, 1}, {3, R, 2}, {0, End, 2}});
}

TEST(ItemReader, EmptyNumberItemsReadAsZero) {
  ExpectNumbers("1,,3", {{1, R, 1}, {0, E, 1}, {3, R, 1}, {0, End, 1}});
  ExpectNumbers(",\r\n\r\n7", {{0, E, 1}, {0, E, 1}, {0, E, 2}, {7, R, 3}, {0, End, 3}});
}

TEST(ItemReader, LineEndsAreCarriageReturnsOrLoneLineFeeds) {
  // CR LF, LF alone and CR alone each end one line.
  ExpectNumbers("1\r\n2\n3\r4\n\n5",
                {{1, R, 1}, {2, R, 2}, {3, R, 3}, {4, R, 4}, {0, E, 5}, {5, R, 6}, {0, End, 6}});
}

TEST(ItemReader, ReportsBadNumbersWithTheirLine) {
  // A bad item gives 0 and uses up only itself: 6 is still read after 1E999.
  ExpectNumbers("1,2\r\n3,x4\r\n1E999,6",
                {{1, R, 1}, {2, R, 1}, {3, R, 2}, {0, B, 2}, {0, B, 3}, {6, R, 3}, {0, End, 3}});
}

TEST(ItemReader, ByteTwentySixEndsTheFile) {
  const std::string bytes = std::string("1,2\r\n") + EndOfFileByte + "3,4\r\n";
  ExpectNumbers(bytes, {{1, R, 1}, {2, R, 1}, {0, End, 2}});
  ItemReader reader(bytes);
  reader.ReadNumber();
  reader.ReadNumber();
  // True before any read has returned PastEnd: the end byte itself counts as the end.
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ItemReader, AnItemAfterTrailingBlanksBeginsAtTheEnd) {
  ExpectNumbers("1,   ", {{1, R, 1}, {0, End, 1}});
  ItemReader reader("  ");
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_TRUE(reader.ReadText().pastEnd);
}

struct ReadText {
  std::string text;
  int line;
};

std::vector<ReadText> ReadAllTexts(const std::string& bytes) {
  ItemReader reader(bytes);
  std::vector<ReadText> read;
  while (!reader.AtEnd()) {
    const TextItem item = reader.ReadText();
    // AtEnd is still false when only blanks remain, so without this check an item that does not
    // exist would be listed.
    if (item.pastEnd) break;
    read.push_back({item.text, item.line});
  }
  return read;
}

void ExpectTexts(const std::string& bytes, const std::vector<ReadText>& expected) {
  const std::vector<ReadText> read = ReadAllTexts(bytes);
  ASSERT_EQ(read.size(), expected.size()) << bytes;
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].text, expected[i].text) << bytes << " item " << i;
    EXPECT_EQ(read[i].line, expected[i].line) << bytes << " item " << i;
  }
}

TEST(ItemReader, TextEndsAtACommaOrLineEndWithoutItsBlanks) {
  ExpectTexts("   BOSTON MA (8443970)     \r\n", {{"BOSTON MA (8443970)", 1}});
  ExpectTexts("ONE, TWO\r\nTHREE FOUR\nFIVE",
              {{"ONE", 1}, {"TWO", 1}, {"THREE FOUR", 2}, {"FIVE", 3}});
  // An empty line is an item of its own when text is read.
  ExpectTexts("A\r\n\r\nB\r\n", {{"A", 1}, {"", 2}, {"B", 3}});
}

TEST(ItemReader, QuotedTextRunsToTheNextQuote) {
  // Quotes keep the comma and the trailing blanks. The line end after the closing quote goes with
  // the item, so no empty text comes before NEXT.
  ExpectTexts("\"FORT SUMTER, SC  \"\r\nNEXT", {{"FORT SUMTER, SC  ", 1}, {"NEXT", 2}});
  // Line ends inside the quotes are kept and still counted.
  ExpectTexts("\"TWO\r\nLINES\",AFTER\r\nLAST", {{"TWO\r\nLINES", 1}, {"AFTER", 2}, {"LAST", 3}});
  // An unclosed quote runs to the end of the file.
  ExpectTexts("\"OPEN, TO THE END\r\n", {{"OPEN, TO THE END\r\n", 1}});
}

TEST(ItemReader, TextIsCutAt255Characters) {
  const std::string longName(300, 'N');
  ItemReader reader(longName + "\r\nNEXT");
  const TextItem item = reader.ReadText();
  EXPECT_EQ(item.text, std::string(255, 'N'));
  EXPECT_TRUE(item.cut);
  // The rest of the long item is dropped, not read as the next one.
  EXPECT_EQ(reader.ReadText().text, "NEXT");
}

TEST(ItemReader, NumbersAndTextMixAsAStationFileHasThem) {
  ItemReader reader("0.020,338.38\nSEATTLE WA, USA\n");
  EXPECT_DOUBLE_EQ(reader.ReadNumber().value, 0.020);
  EXPECT_DOUBLE_EQ(reader.ReadNumber().value, 338.38);
  // The number read before this also took its line end; otherwise this text would be empty. The
  // unquoted comma ends the name, leaving USA for a further read.
  const TextItem name = reader.ReadText();
  EXPECT_EQ(name.text, "SEATTLE WA");
  EXPECT_EQ(name.line, 2);
}

}  // namespace
}  // namespace tide
