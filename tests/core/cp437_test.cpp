/*
 * Checks the code page 437 table in both directions, and the ASCII and line-drawing substitutes
 * its glyphs carry. The way back is narrower than the way out: code 1 has a character to show, yet
 * typing that character finds no code. The tests share nothing but the table.
 */
#include "core/cp437.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tide {
namespace {

TEST(Cp437, CodesBecomeTheirUnicodeCharacters) {
  // Values from the code page 437 chart: box, blocks, letters, symbols.
  struct Case {
    // An int rather than a byte, so that a failure prints the code as a number and not as a
    // character.
    int code;
    std::string utf8;
  };
  const std::vector<Case> cases = {
      {'A', "A"}, {' ', " "},      {0, " "},   {179, "│"}, {196, "─"}, {197, "┼"}, {201, "╔"},
      {188, "╝"}, {219, "█"},      {220, "▄"}, {223, "▀"}, {176, "░"}, {128, "Ç"}, {130, "é"},
      {156, "£"}, {225, "ß"},      {227, "π"}, {230, "µ"}, {241, "±"}, {248, "°"}, {253, "²"},
      {254, "■"}, {255, "\u00a0"}, {127, "⌂"}, {1, "☺"},   {24, "↑"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp437ToUtf8(static_cast<std::uint8_t>(c.code)), c.utf8) << c.code;
  }
}

TEST(Cp437, TypedCharactersFindTheirCodeAndTheRestNone) {
  for (int code = 128; code < 256; ++code) {
    // Going out and back must land on the same code, so no two codes of the upper half may share a
    // character.
    EXPECT_EQ(UnicodeToCp437(GlyphOf(static_cast<std::uint8_t>(code)).unicode), code) << code;
  }
  EXPECT_EQ(UnicodeToCp437(U'q'), 'q');
  EXPECT_EQ(UnicodeToCp437(U'é'), 130);
  EXPECT_EQ(UnicodeToCp437(U'€'), std::nullopt);  // not in the code page
  EXPECT_EQ(UnicodeToCp437(U'☺'), std::nullopt);  // code 1 would read as a control key
  EXPECT_EQ(UnicodeToCp437(U'♪'), std::nullopt);  // code 13 would read as Enter
  EXPECT_EQ(UnicodeToCp437(U'\x7f'), std::nullopt);
}

TEST(Cp437, BoxAndBlockCharactersKeepAVisibleStandIn) {
  for (int code = 176; code <= 223; ++code) {
    const Cp437Glyph& glyph = GlyphOf(static_cast<std::uint8_t>(code));
    EXPECT_NE(glyph.ascii, ' ') << code;
    EXPECT_GT(glyph.ascii, ' ') << code;
  }
  EXPECT_EQ(GlyphOf(196).ascii, '-');
  EXPECT_EQ(GlyphOf(179).ascii, '|');
  EXPECT_EQ(GlyphOf(218).lineDrawing, 'l');
  EXPECT_EQ(GlyphOf(217).lineDrawing, 'j');
}

}  // namespace
}  // namespace tide
