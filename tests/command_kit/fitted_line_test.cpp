#include "command_kit/fitted_line.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace tide {
namespace {

std::size_t Characters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

constexpr std::string_view Prefix = "tidepred calendar";

std::string Message(std::string_view words) {
  return "12 stations match '" + std::string(words) + "': add words or give an id";
}

// The line's start, "tidepred calendar: 12 stations match '", and its end,
// "': add words or give an id", take 19 + 19 + 26 = 64 columns: 16 are left for
// the words, the ellipsis among them.
TEST(FittedLine, ShortensTheQuotedWordsToTheLinesWidth) {
  const struct {
    std::string_view words;
    std::string_view shown;
  } cases[] = {
      {"woods hole", "woods hole"},                    // fits: as typed
      {"sixteen letters!", "sixteen letters!"},        // exactly 80 columns
      {"seventeen letters", "seventeen lette\u2026"},  // one over: 15 and the ellipsis
      {"saint pierre et miquelon harbour", "saint pierre et\u2026"},
      // Characters, not bytes.
      {"\u00eele de br\u00e9hat la corderie", "\u00eele de br\u00e9hat l\u2026"},
      // The tab as OneLine shows it, two characters.
      {"a\tb c d e f g h i j k l", "a\\tb c d e f g \u2026"},
  };
  for (const auto& c : cases) {
    const std::string line = FittedLine(Prefix, Message(c.words), c.words, 80);
    EXPECT_EQ(line, Message(c.shown)) << c.words;
    EXPECT_LE(Characters(std::string(Prefix) + ": " + line), 80u) << c.words;
  }
}

TEST(FittedLine, LeavesAMessageWhole) {
  const std::string longWords(120, 'x');
  // Nothing to shorten, or not quoted in the message: the message as OneLine
  // gives it, however long.
  EXPECT_EQ(FittedLine(Prefix, Message(longWords), "", 80), Message(longWords));
  EXPECT_EQ(FittedLine(Prefix, "STATION '" + longWords + "' is no station", "other", 80),
            "STATION '" + longWords + "' is no station");
  EXPECT_EQ(FittedLine(Prefix, "a\nb", "a", 80), "a\\nb");
  // A wider line keeps more of the words.
  EXPECT_EQ(FittedLine(Prefix, Message(longWords), longWords, 100),
            Message(std::string(35, 'x') + "\u2026"));
}

TEST(FittedLine, KeepsTheEllipsisAloneWhereTheRestFillsTheLine) {
  EXPECT_EQ(FittedLine(Prefix, Message("woods hole"), "woods hole", 40), Message("\u2026"));
}

}  // namespace
}  // namespace tide
