#include "catalogue/text_folding.hpp"

#include <array>
#include <cctype>

namespace tide {

namespace {

// Base letters of U+00C0 to U+017F, lower case; empty for a sign (x, ÷).
constexpr char32_t LatinFirst = 0xC0;
// clang-format off
constexpr std::array<std::string_view, 0x180 - 0xC0> LatinBase{
    // U+00C0: À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    // U+00E0: the same in lower case, ÷ and ÿ
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "",  "o", "u", "u", "u", "u", "y", "th", "y",
    // U+0100: Ā ā Ă ă Ą ą Ć ć Ĉ ĉ Ċ ċ Č č Ď ď
    "a", "a", "a", "a", "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d",
    // U+0110: Đ đ Ē ē Ĕ ĕ Ė ė Ę ę Ě ě Ĝ ĝ Ğ ğ
    "d", "d", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g",
    // U+0120: Ġ ġ Ģ ģ Ĥ ĥ Ħ ħ Ĩ ĩ Ī ī Ĭ ĭ Į į
    "g", "g", "g", "g", "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i",
    // U+0130: İ ı Ĳ ĳ Ĵ ĵ Ķ ķ ĸ Ĺ ĺ Ļ ļ Ľ ľ Ŀ
    "i", "i", "ij", "ij", "j", "j", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l",
    // U+0140: ŀ Ł ł Ń ń Ņ ņ Ň ň ŉ Ŋ ŋ Ō ō Ŏ ŏ
    "l", "l", "l", "n", "n", "n", "n", "n", "n", "n", "n", "n", "o", "o", "o", "o",
    // U+0150: Ő ő Œ œ Ŕ ŕ Ŗ ŗ Ř ř Ś ś Ŝ ŝ Ş ş
    "o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s",
    // U+0160: Š š Ţ ţ Ť ť Ŧ ŧ Ũ ũ Ū ū Ŭ ŭ Ů ů
    "s", "s", "t", "t", "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u",
    // U+0170: Ű ű Ų ų Ŵ ŵ Ŷ ŷ Ÿ Ź ź Ż ż Ž ž ſ
    "u", "u", "u", "u", "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s",
};
// clang-format on

// Letters whose upper case code page 437 holds, and that byte.
struct Cp437Capital {
  char32_t lower, upper;
  unsigned char byte;
};
constexpr std::array<Cp437Capital, 8> Cp437Capitals{{
    {0xE7, 0xC7, 0x80},  // ç Ç
    {0xFC, 0xDC, 0x9A},  // ü Ü
    {0xE9, 0xC9, 0x90},  // é É
    {0xE4, 0xC4, 0x8E},  // ä Ä
    {0xE5, 0xC5, 0x8F},  // å Å
    {0xE6, 0xC6, 0x92},  // æ Æ
    {0xF6, 0xD6, 0x99},  // ö Ö
    {0xF1, 0xD1, 0xA5},  // ñ Ñ
}};

// One code point from the front of the text and its length in bytes; a byte
// that does not start a well-formed sequence is returned alone as invalid.
struct CodePoint {
  char32_t value = 0;
  std::size_t length = 1;
  bool valid = true;
};

CodePoint DecodeFront(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || length > text.size()) return {lead, 1, false};
  char32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {lead, 1, false};
    value = (value << 6) | (byte(i) & 0x3F);
  }
  constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return {lead, 1, false};
  }
  return {value, length, true};
}

std::string_view LatinBaseOf(char32_t c) {
  if (c < LatinFirst || c >= LatinFirst + LatinBase.size()) return {};
  return LatinBase[c - LatinFirst];
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  // Catalogue fields are nearly all ASCII: skip it a byte at a time without
  // decoding (some 100,000 fields a start).
  while (!text.empty() && static_cast<unsigned char>(text.front()) < 0x80) text.remove_prefix(1);
  while (!text.empty()) {
    const CodePoint c = DecodeFront(text);
    if (!c.valid) return false;
    text.remove_prefix(c.length);
  }
  return true;
}

std::string FoldForSearch(std::string_view utf8) {
  std::string folded;
  folded.reserve(utf8.size());
  while (!utf8.empty()) {
    const CodePoint c = DecodeFront(utf8);
    const std::string_view base = c.valid ? LatinBaseOf(c.value) : std::string_view();
    if (c.valid && c.value < 0x80) {
      const char ascii = static_cast<char>(c.value);
      folded += ascii >= 'A' && ascii <= 'Z' ? static_cast<char>(ascii - 'A' + 'a') : ascii;
    } else if (!base.empty()) {
      folded += base;
    } else {
      folded += utf8.substr(0, c.length);
    }
    utf8.remove_prefix(c.length);
  }
  return folded;
}

std::string UpperCodePage437(std::string_view utf8) {
  std::string upper;
  upper.reserve(utf8.size());
  while (!utf8.empty()) {
    const CodePoint c = DecodeFront(utf8);
    utf8.remove_prefix(c.length);
    if (c.valid && c.value < 0x80) {
      upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c.value)));
      continue;
    }
    bool kept = false;
    for (const Cp437Capital& capital : Cp437Capitals) {
      if (c.valid && (c.value == capital.lower || c.value == capital.upper)) {
        upper += static_cast<char>(capital.byte);
        kept = true;
      }
    }
    if (kept) continue;
    const std::string_view base = c.valid ? LatinBaseOf(c.value) : std::string_view();
    if (base.empty()) {
      upper += '?';
    } else {
      for (const char letter : base) upper += static_cast<char>(std::toupper(letter));
    }
  }
  return upper;
}

}  // namespace tide
