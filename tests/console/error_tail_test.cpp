/*
 * Checks a keeper of error output that takes pieces of any size and gives back the last line that
 * is not blank. It needs only the end of what came, so a flood of output does not push out the
 * latest line.
 */
#include "console/error_tail.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tide {
namespace {

TEST(ErrorTail, GivesTheLastLineThatIsNotBlankHoweverTheBytesArrive) {
  struct Case {
    std::vector<std::string> pieces;
    std::string lastLine;
  };
  // A line may be split between pieces: "sec" and "ond" have to join into "second". With nothing
  // added, or only line ends, the result is empty.
  const Case cases[] = {
      {{}, ""},
      {{"sh: 1: nonexistentcmd: not found\n"}, "sh: 1: nonexistentcmd: not found"},
      {{"first\nsec", "ond\n", "\n  \r\n"}, "second"},  // blank lines after it are skipped
      {{"no line end"}, "no line end"},
      {{"lp: Error - ", "no default destination\r\n"}, "lp: Error - no default destination"},
      {{"tab\there\x1b[31m\n"}, "tab here [31m"},  // control characters as blanks
      {{"\n\n\n"}, ""},
  };
  for (const Case& c : cases) {
    ErrorTail tail;
    for (const std::string& piece : c.pieces) tail.Add(piece);
    EXPECT_EQ(tail.LastLine(), c.lastLine) << ::testing::PrintToString(c.pieces);
  }
}

TEST(ErrorTail, HoldsOnlyTheEndOfAFloodAndCutsALongLine) {
  ErrorTail tail;
  for (int i = 0; i < 100000; ++i) tail.Add("line " + std::to_string(i) + "\n");
  EXPECT_EQ(tail.LastLine(), "line 99999");
  // The flood ended with a line end, so these 1000 characters are a line of their own, of which
  // 200 are given back.
  tail.Add(std::string(1000, 'x'));
  EXPECT_EQ(tail.LastLine(), std::string(200, 'x'));
}

}  // namespace
}  // namespace tide
