/*
 * Holds FindText to the answers of std::string::find: for the same text, word and start both must
 * give the same position, or npos. Hand-picked edge cases, a walk from hit to hit and
 * pseudo-random texts each run at three ScanWidth values, so the widths must agree with one
 * another too. The empty word is tried at the default width alone.
 */
#include "catalogue/text_scan.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace tide {
namespace {

TEST(FindText, FindsWhatFindFinds) {
  // Texts longer than the 64 starts tried at once, with the word at their
  // edges, across a block's end, repeated, in part, and not at all.
  const std::string line =
      "kartverket/AES\ttr\t974\t2\t25\t2\t24\t\talesund\talesund\tmore og romsdal\n";
  std::string index;
  for (int i = 0; i < 12; ++i) index += line;
  // The repeated line is 65 bytes, so each copy sits one byte further along in its block of 64.
  // The first "boston" comes only after 780 bytes without one.
  const std::string boston =
      index + "noaa/8443970\ttr\t1\t2\t0\t0\t0\t\tboston\tboston\tma\n" + index;
  const struct {
    std::string text;
    std::string_view word;
  } cases[] = {
      {boston, "boston"},
      {boston, "bostonx"},
      {boston, "alesund"},
      {boston, "romsdal\n"},
      {boston, "kartverket"},
      {boston, "\n"},
      {boston, "b"},
      {boston, "zq"},
      {boston, "ålesund"},
      {index + "ålesund", "ålesund"},
      {index + "bosto", "boston"},
      {"boston", "boston"},
      {"bostonboston", "boston"},
      {"bost", "boston"},
      {"", "boston"},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "aab"},
      {"abababababababababababababababababababababababababababababababababababababc", "abc"},
  };
  for (const ScanWidth width : {ScanWidth::Widest, ScanWidth::Sse2, ScanWidth::Bytes}) {
    for (const auto& c : cases) {
      // Texts under 97 bytes get a stride of 1 and are tried up to one past their end, where find
      // gives npos. The 1604 bytes here called boston get 1 + 16 = 17.
      for (std::size_t from = 0; from <= c.text.size() + 1; from += 1 + c.text.size() / 97) {
        EXPECT_EQ(FindText(c.text, c.word, from, width), c.text.find(c.word, from))
            << "'" << c.word << "' from " << from << " of " << c.text.size() << ", width "
            << static_cast<int>(width);
      }
    }
  }
}

TEST(FindText, FindsEveryPlaceOfAWordInTurn) {
  std::string text(1000, '-');
  for (const std::size_t at : {0u, 63u, 64u, 127u, 500u, 994u}) text.replace(at, 6, "boston");
  for (const ScanWidth width : {ScanWidth::Widest, ScanWidth::Sse2, ScanWidth::Bytes}) {
    std::string found;
    // Going on from at + 1 passes the hit just found. After the last one, 994, only five bytes
    // remain, so the walk ends with npos.
    for (std::size_t at = FindText(text, "boston", 0, width); at != std::string_view::npos;
         at = FindText(text, "boston", at + 1, width))
      found += std::to_string(at) + " ";
    // The word at 64 wrote over the one at 63.
    EXPECT_EQ(found, "0 64 127 500 994 ") << static_cast<int>(width);
  }
}

// Texts of few letters hold many near matches: every place of every word
// drawn is where find puts it, from every start, each way.
TEST(FindText, AgreesWithFindOnTextsOfFewLetters) {
  // The fixed seed repeats the same draws on each run. Starts and texts share this generator, so
  // changing the loops below changes the later texts.
  std::minstd_rand draw(2027);
  const auto text = [&](std::size_t size) {
    std::string drawn;
    for (std::size_t i = 0; i < size; ++i) drawn += "abq\t"[draw() % 4];
    return drawn;
  };
  for (int round = 0; round < 300; ++round) {
    const std::string haystack = text(draw() % 400);
    const std::string word = text(1 + draw() % 6);
    for (const ScanWidth width : {ScanWidth::Widest, ScanWidth::Sse2, ScanWidth::Bytes}) {
      for (std::size_t from = 0; from <= haystack.size(); from += 1 + draw() % 7) {
        ASSERT_EQ(FindText(haystack, word, from, width), haystack.find(word, from))
            << "'" << word << "' in '" << haystack << "' from " << from << ", width "
            << static_cast<int>(width);
      }
    }
  }
}

TEST(FindText, TakesAnEmptyWordAsFindDoes) {
  EXPECT_EQ(FindText("abc", "", 0), 0u);
  EXPECT_EQ(FindText("abc", "", 3), 3u);
  EXPECT_EQ(FindText("abc", "", 4), std::string_view::npos);
}

}  // namespace
}  // namespace tide
