/*
 * Checks the dialog on the console: reading lines, numbers and yes-or-no answers from keys,
 * drawing headings, and the prompts on row 25. A test gives the keys in advance and then reads
 * back the screen rows, the cursor and the printed bytes. An answer that breaks the rules is
 * followed by "?Redo from start" and the same prompt again. When the keys run out during a wait,
 * InputEnded reaches the caller.
 */
#include "console/dialog.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "support/test_console.hpp"

namespace tide {
namespace {

using testing::TestConsole;

struct CleanCase {
  const char* typed;
  // No value means that the answer is refused, which is not the same as an accepted empty answer.
  std::optional<std::string> answer;
};

TEST(CleanAnswer, TrimsUnquotesAndRefusesCommas) {
  // Quotes protect commas and blanks, so the text between them is taken as it is. Only blanks may
  // follow the closing quote; even a tab there refuses the answer.
  const CleanCase cases[] = {
      {"abc", "abc"},
      {"  abc  ", "abc"},
      {"\t x y ", "x y"},  // leading tabs go, inner blanks stay
      {"abc\t", "abc\t"},  // only blanks are trimmed at the end
      {"", ""},
      {"   ", ""},
      {"\"a, b\"", "a, b"},
      {"  \" quoted \"   ", " quoted "},
      {"\"open, rest", "open, rest"},  // no closing quote: the rest of the line
      {"\"\"", ""},
      {"1,2", std::nullopt},
      {",", std::nullopt},
      {"\"a\" b", std::nullopt},
      {"\"a\"\"b\"", std::nullopt},
      {"\"a\"\t", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanAnswer(c.typed), c.answer) << '[' << c.typed << ']';
}

TEST(IsYesAnswer, IsYesOnlyForAFirstYOry) {
  for (const char* yes : {"Y", "y", "YES", "yes", "yes yes", "Yo"}) {
    EXPECT_TRUE(IsYesAnswer(yes)) << yes;
  }
  // Only the first character counts and nothing is trimmed here, so " Y" is a no; AskYesNo cleans
  // the answer first.
  for (const char* no : {"", "N", "n", "no", "not", " Y", "OK"}) {
    EXPECT_FALSE(IsYesAnswer(no)) << no;
  }
}

TEST(ReadLine, EchoesTheAnswerBehindThePromptAndEndsTheLine) {
  // The echo keeps the blanks as typed, while the returned answer is trimmed.
  TestConsole t("  Seattle.T&C  \r");
  EXPECT_EQ(ReadLine(t.console, "DATA FILE NAME = "), "Seattle.T&C");
  EXPECT_EQ(t.Row(1), "DATA FILE NAME =   Seattle.T&C");
  EXPECT_EQ(t.screen.CursorRow(), 2);
  EXPECT_EQ(t.screen.CursorColumn(), 1);
}

TEST(ReadLine, StayOnLineLeavesTheCursorBehindTheTypedText) {
  TestConsole t("no\r");
  EXPECT_EQ(ReadLine(t.console, "PRINT ? ", true), "no");
  EXPECT_EQ(t.screen.CursorRow(), 1);
  // The prompt fills 8 columns and the answer 2, so the next free column is 11.
  EXPECT_EQ(t.screen.CursorColumn(), 11);
  t.out.Text("X");
  EXPECT_EQ(t.Row(1), "PRINT ? noX");
}

TEST(ReadLine, RefusesACommaAndAsksAgain) {
  TestConsole t("1,2\r5\r");
  EXPECT_EQ(ReadLine(t.console, "NUMBER = "), "5");
  EXPECT_EQ(t.Row(1), "NUMBER = 1,2");
  EXPECT_EQ(t.Row(2), "?Redo from start");
  EXPECT_EQ(t.Row(3), "NUMBER = 5");
  EXPECT_EQ(t.screen.CursorRow(), 4);
}

TEST(ReadLine, RefusesTextAfterTheClosingQuote) {
  TestConsole t("\"a\" b\r\"a, b\"\r");
  EXPECT_EQ(ReadLine(t.console, "? "), "a, b");
  EXPECT_EQ(t.Row(2), "?Redo from start");
}

TEST(ReadLine, ARefusalOnTheSameLineEndsThatLineFirst) {
  TestConsole t("a,b\rc\r");
  // The refused answer leaves the cursor behind "a,b", so the line must end before the refusal is
  // written. The accepted one stays on its line: 4 columns of prompt and 1 typed put the cursor at
  // 6.
  EXPECT_EQ(ReadLine(t.console, "Q ? ", true), "c");
  EXPECT_EQ(t.Row(1), "Q ? a,b");
  EXPECT_EQ(t.Row(2), "?Redo from start");
  EXPECT_EQ(t.Row(3), "Q ? c");
  EXPECT_EQ(t.screen.CursorColumn(), 6);
}

TEST(ReadLine, BackspaceErasesTypedCharactersButNeverThePrompt) {
  // Both \b and 0x7f erase. In the first answer d is replaced by c. In the second, three erasures
  // come before anything is typed and do nothing; then x is erased, and the next 0x7f again finds
  // nothing.
  TestConsole t("abd\bc\r\b\b\bx\x7f\x7fyz\r");
  EXPECT_EQ(ReadLine(t.console, "P "), "abc");
  EXPECT_EQ(t.Row(1), "P abc");
  EXPECT_EQ(ReadLine(t.console, "P "), "yz");
  EXPECT_EQ(t.Row(2), "P yz");
}

TEST(ReadLine, ControlKeysAreIgnored) {
  // The tab counts as a control key too, so it is neither echoed nor kept, although CleanAnswer
  // would leave one inside an answer.
  TestConsole t("a\x01\tb\x1b\r");
  EXPECT_EQ(ReadLine(t.console, ""), "ab");
  EXPECT_EQ(t.Row(1), "ab");
}

TEST(ReadLine, TakesAtMost255Characters) {
  // The 45 characters beyond the limit are dropped without a refusal, and Enter still ends the
  // line.
  TestConsole t(std::string(300, 'a') + "\r");
  EXPECT_EQ(ReadLine(t.console, ""), std::string(MaxAnswerLength, 'a'));
  // 255 characters fill rows 1 to 3 and 15 columns of row 4.
  EXPECT_EQ(t.Row(4), std::string(15, 'a'));
  EXPECT_EQ(t.Row(5), "");
}

TEST(ReadLine, ThePromptIsAnItemThatMustFitTheLine) {
  TestConsole t("2024/06/01\r");
  // From column 60 a row of 80 has 21 columns left, too few for the 29 characters of the prompt,
  // so the whole prompt moves to row 2.
  t.screen.MoveCursor(1, 60);
  ReadLine(t.console, "STARTING DATE (YYYY/MM/DD) = ");
  EXPECT_EQ(t.Row(2), "STARTING DATE (YYYY/MM/DD) = 2024/06/01");
}

TEST(ReadLine, EndOfInputPassesThrough) {
  // There is no Enter, so the input ends inside the answer and "abc" is not returned as one.
  TestConsole t("abc");
  EXPECT_THROW(ReadLine(t.console, "? "), InputEnded);
}

// Keys given one by one, including those that are not characters.
class KeyList : public Keyboard {
 public:
  explicit KeyList(std::vector<Key> keys) : keys_(keys.begin(), keys.end()) {}
  // An empty list is a normal result for a poll. The two waiting calls throw InputEnded instead,
  // as the key they wait for can never come.
  std::optional<Key> PollKey() override {
    if (keys_.empty()) return std::nullopt;
    return Next();
  }
  Key WaitKey() override { return Next(); }
  Key WaitLineKey(bool) override { return Next(); }

 private:
  Key Next() {
    if (keys_.empty()) throw InputEnded{};
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  std::deque<Key> keys_;
};

TEST(ReadLine, FunctionKeysAreIgnored) {
  TestConsole t;
  KeyList keys({'a', KeyFunction, 'b', KeyEnter});
  // Uses the screen and printer of t, so its rows can be checked, and takes only the keys from the
  // list.
  Console console{t.screen, t.out, t.printer, t.printOut, keys, "2026-12-22"};
  EXPECT_EQ(ReadLine(console, ""), "ab");
}

struct NumberCase {
  const char* typed;
  double value;
};

TEST(ReadNumber, ReadsOneDecimalNumber) {
  // An empty answer counts as 0. D marks an exponent just as E does, so "2.5D-1" is 2.5 times 0.1,
  // which is 0.25.
  const NumberCase cases[] = {
      {"", 0},       {"  12.5  ", 12.5}, {"-3", -3},    {"+.5", 0.5},     {"7.", 7},
      {"1E3", 1000}, {"2.5D-1", 0.25},   {"1e+2", 100}, {"-1.5d2", -150},
  };
  for (const auto& c : cases) {
    TestConsole t(std::string(c.typed) + "\r");
    EXPECT_EQ(ReadNumber(t.console, "? "), c.value) << c.typed;
    EXPECT_EQ(t.Row(2), "") << c.typed;  // accepted at once
  }
}

TEST(ReadNumber, RefusesAnythingElseAndAsksAgain) {
  // "1E999" is well formed but too large for a double. The quoted 3 is refused although
  // CleanAnswer alone would turn it into a plain 3.
  for (const char* typed : {"1,2", "abc", "1.2.3", "E5", ".", "-", "1E", "1 2", "1E999", "\"3\""}) {
    TestConsole t(std::string(typed) + "\r7\r");
    EXPECT_EQ(ReadNumber(t.console, "N = "), 7) << typed;
    EXPECT_EQ(t.Row(2), "?Redo from start") << typed;
    EXPECT_EQ(t.Row(3), "N = 7") << typed;
  }
}

TEST(ReadPositiveNumber, RefusesEmptyZeroAndNegativeAnswersLikeNonNumbers) {
  // The empty answer, which ReadNumber takes as 0, is refused here along with the zeros, "-0"
  // among them.
  for (const char* typed : {"", "0", "0.0", "-0", "-3", "-1E-9", "  ", "abc", "1,2"}) {
    TestConsole t(std::string(typed) + "\r0.25\r");
    EXPECT_EQ(ReadPositiveNumber(t.console, "N = "), 0.25) << typed;
    EXPECT_EQ(t.Row(2), "?Redo from start") << typed;
    EXPECT_EQ(t.Row(3), "N = 0.25") << typed;
  }
  for (const NumberCase& c : {NumberCase{"1E-3", 0.001}, NumberCase{" +48 ", 48}}) {
    TestConsole t(std::string(c.typed) + "\r");
    EXPECT_EQ(ReadPositiveNumber(t.console, "N = "), c.value) << c.typed;
    EXPECT_EQ(t.Row(2), "") << c.typed;
  }
}

TEST(AskYesNo, AppliesTheYesRuleToTheCleanedAnswer) {
  // Four answers for four questions: yes behind blanks, an empty line, N, and a Y whose quotes are
  // removed before the rule looks at its first letter.
  TestConsole t("  yes\r\rN\r\"Y\"\r");
  EXPECT_TRUE(AskYesNo(t.console, "Q ? "));
  EXPECT_FALSE(AskYesNo(t.console, "Q ? "));
  EXPECT_FALSE(AskYesNo(t.console, "Q ? "));
  EXPECT_TRUE(AskYesNo(t.console, "Q ? "));
}

// Row and columns from the heading rule: title at column 20, date at 57 to 66.
TEST(DrawScreenHeading, ClearsAndWritesTitleAndDate) {
  TestConsole t;
  // Text is put on the first and the last row beforehand, so that a clear which leaves out either
  // of them would show.
  t.out.Text("OLD");
  t.screen.MoveCursor(25, 1);
  t.out.Text("ROW 25");
  DrawScreenHeading(t.console);
  // 19 blanks, 23 characters of title and 14 blanks make 56, so the date starts at column 57 and
  // its 10 characters end at 66.
  EXPECT_EQ(t.Row(1),
            std::string(19, ' ') + "TIDE PREDICTION PROGRAM" + std::string(14, ' ') + "2026-12-22");
  EXPECT_EQ(t.screen.CharAt(1, 57), '2');
  EXPECT_EQ(t.screen.CharAt(1, 66), '2');
  for (int row = 2; row <= 25; ++row) EXPECT_EQ(t.Row(row), "") << row;
  EXPECT_EQ(t.screen.CursorRow(), 2);
  EXPECT_EQ(t.screen.CursorColumn(), 1);
}

TEST(PrintHeading, WritesTheTwoItemsFromThePrintersColumn) {
  TestConsole t;
  PrintHeading(t.console);
  // The title ends at column 23, and 5 blanks bring the date to column 29, where the third zone of
  // 14 columns starts.
  EXPECT_EQ(t.Printed(), "TIDE PREDICTION PROGRAM" + std::string(5, ' ') + "2026-12-22\r\n");
  EXPECT_EQ(t.printer.Column(), 1);
}

TEST(ShowQuitHint, StandsOnRow25WithNoLineEnd) {
  TestConsole t;
  ShowQuitHint(t.console);
  // 26 blanks and 17 characters fill 43 columns, which leaves the cursor at 44. A line end on the
  // bottom row could scroll the screen.
  EXPECT_EQ(t.Row(25), std::string(26, ' ') + "TYPE 'Q' TO QUIT.");
  EXPECT_EQ(t.screen.CursorRow(), 25);
  EXPECT_EQ(t.screen.CursorColumn(), 44);
}

TEST(PollQuit, QuitsOnQAndFeedsThePaperWhenEchoing) {
  TestConsole t;
  // The first poll finds no Q and must leave the paper alone; the second prints the form feed and
  // line end. Without the echo, as in the second half, quitting prints nothing.
  t.keyboard.QuitAtPoll(2);
  EXPECT_FALSE(PollQuit(t.console, true));
  EXPECT_TRUE(PollQuit(t.console, true));
  EXPECT_EQ(t.keyboard.Polls(), 2);
  EXPECT_EQ(t.Printed(), "\x0c\r\n");

  TestConsole quiet;
  quiet.keyboard.QuitAtPoll(1);
  EXPECT_TRUE(PollQuit(quiet.console, false));
  EXPECT_EQ(quiet.Printed(), "");
}

TEST(PollQuit, TakesLowerCaseQAndThrowsOtherKeysAway) {
  TestConsole t;
  // Each poll takes one key off the list, wanted or not, so the Q is reached at the third poll.
  KeyList keys({'x', KeyFunction, 'q'});
  Console console{t.screen, t.out, t.printer, t.printOut, keys, "2026-12-22"};
  EXPECT_FALSE(PollQuit(console, true));
  EXPECT_FALSE(PollQuit(console, true));
  EXPECT_TRUE(PollQuit(console, true));
  EXPECT_FALSE(PollQuit(console, true));  // nothing waits
  EXPECT_EQ(t.Printed(), "\x0c\r\n");
}

TEST(WaitContinue, ShowsThePromptOnRow25AndTakesOneKey) {
  TestConsole t("xy");
  // The argument is the column where the prompt starts, so 28 gives 27 blanks; without it the
  // prompt starts at 27.
  WaitContinue(t.console, 28);
  EXPECT_EQ(t.Row(25), std::string(27, ' ') + "HIT ANY KEY TO CONTINUE.");
  EXPECT_EQ(t.screen.CursorRow(), 25);
  EXPECT_EQ(t.keyboard.KeyWaits(), 1);
  // Needed because the second prompt starts one column further left and would leave the final dot
  // of the first at column 51.
  t.screen.Clear();
  WaitContinue(t.console);
  EXPECT_EQ(t.Row(25), std::string(26, ' ') + "HIT ANY KEY TO CONTINUE.");
  EXPECT_TRUE(t.keyboard.AllTyped());
}

TEST(WaitKey, EndOfInputPassesThrough) {
  TestConsole t;
  EXPECT_THROW(WaitKey(t.console), InputEnded);
}

}  // namespace
}  // namespace tide
