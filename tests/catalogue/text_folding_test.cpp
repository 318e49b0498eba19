/*
 * Tests three text helpers: folding for search, capitals in code page 437, and the UTF-8 check.
 * Both conversions accept broken UTF-8, but folding keeps the stray byte while the code page form
 * puts a question mark.
 */
#include "catalogue/text_folding.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tide {
namespace {

TEST(FoldForSearch, DropsCaseAndAccentsOfLatinLetters) {
  const struct {
    std::string text, folded;
  } cases[] = {
      {"São Paulo", "sao paulo"},
      {"ÅLESUND", "alesund"},
      {"Ærø", "aero"},
      {"Straße", "strasse"},
      {"Łódź", "lodz"},
      {"Þórshöfn", "thorshofn"},
      {"Œuf", "oeuf"},
      {"İzmir ılıca", "izmir ilica"},
      {"Charleston Harbor (Off Fort Sumter)", "charleston harbor (off fort sumter)"},
      {"noaa/ACT6651", "noaa/act6651"},
      {"東京", "東京"},      // kept as it is
      {"a\377b", "a\377b"},  // not UTF-8: the byte kept
      {"5 × 3", "5 × 3"},    // a sign, not a letter
  };
  for (const auto& c : cases) EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
}

TEST(UpperCodePage437, KeepsTheCapitalsCodePage437HasAndSpellsTheRestInAscii) {
  // The bytes are in octal because an octal escape ends after three digits. A hexadecimal one
  // would swallow the C of "CLUSE" as a further digit.
  const struct {
    std::string text, cp437;
  } cases[] = {
      // Code page 437 in octal: 200 Ç, 217 Å, 220 É, 222 Æ, 231 Ö, 232 Ü, 245 Ñ.
      {"Boston", "BOSTON"},
      {"Ålesund", "\217LESUND"},
      {"Écluse", "\220CLUSE"},
      {"München", "M\232NCHEN"},
      {"Ærøskøbing", "\222ROSKOBING"},
      {"Mañana", "MA\245ANA"},
      {"Göteborg", "G\231TEBORG"},
      {"Façade", "FA\200ADE"},
      {"São Tomé", "SAO TOM\220"},
      {"Straße", "STRASSE"},
      {"東京", "??"},
      {"a\377", "A?"},
  };
  for (const auto& c : cases) EXPECT_EQ(UpperCodePage437(c.text), c.cp437) << c.text;
}

TEST(IsValidUtf8, RefusesBrokenOverlongAndSurrogateSequences) {
  for (const char* good : {"", "abc", "São", "東京", "\xF0\x9F\x8C\x8A"}) {
    EXPECT_TRUE(IsValidUtf8(good)) << good;
  }
  // In order: a lead byte with nothing after it, one followed by a bracket, a lone continuation
  // byte, a slash in two and in three bytes (C0 AF would decode to 2F), the surrogate D800, a
  // value above 10FFFF, and a byte UTF-8 never uses.
  for (const char* bad : {"\xC3", "\xC3(", "\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                          "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
  }
}

}  // namespace
}  // namespace tide
