#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tide {

// One code page 437 character as the terminals of today can show it.
struct Cp437Glyph {
  char32_t unicode;  // the Unicode character (code 0 shows as a blank)
  char ascii;        // plain-ASCII stand-in for a terminal without Unicode
  char lineDrawing;  // VT100 line-drawing letter (curses ACS) for box and block
                     // characters, 0 where the set has none
};

const Cp437Glyph& GlyphOf(std::uint8_t code);

// The UTF-8 bytes of a code page 437 character.
std::string Cp437ToUtf8(std::uint8_t code);

// The code page 437 code of a typed character: ASCII 32..126 as itself, the
// characters of codes 128..255 by the table; none for the rest (control
// glyphs 1..31 and 127 are left out, they would read as Enter or Backspace).
std::optional<std::uint8_t> UnicodeToCp437(char32_t character);

}  // namespace tide
