#include "core/cp437.hpp"

#include <array>

namespace tide {

namespace {

constexpr std::array<Cp437Glyph, 256> kGlyphs{{
    {0x0020, ' ', 0},    // 0 blank
    {0x263A, '?', 0},    // 1 white smiling face
    {0x263B, '?', 0},    // 2 black smiling face
    {0x2665, '?', 0},    // 3 black heart suit
    {0x2666, '?', 0},    // 4 black diamond suit
    {0x2663, '?', 0},    // 5 black club suit
    {0x2660, '?', 0},    // 6 black spade suit
    {0x2022, 'o', '~'},  // 7 bullet
    {0x25D8, '?', 0},    // 8 inverse bullet
    {0x25CB, '?', 0},    // 9 white circle
    {0x25D9, '?', 0},    // 10 inverse white circle
    {0x2642, '?', 0},    // 11 male sign
    {0x2640, '?', 0},    // 12 female sign
    {0x266A, '?', 0},    // 13 eighth note
    {0x266B, '?', 0},    // 14 beamed eighth notes
    {0x263C, '?', 0},    // 15 white sun with rays
    {0x25BA, '>', 0},    // 16 black right-pointing pointer
    {0x25C4, '<', 0},    // 17 black left-pointing pointer
    {0x2195, '?', 0},    // 18 up down arrow
    {0x203C, '?', 0},    // 19 double exclamation mark
    {0x00B6, '?', 0},    // 20 pilcrow sign
    {0x00A7, '?', 0},    // 21 section sign
    {0x25AC, '?', 0},    // 22 black rectangle
    {0x21A8, '?', 0},    // 23 up down arrow with base
    {0x2191, '^', 0},    // 24 upwards arrow
    {0x2193, 'v', 0},    // 25 downwards arrow
    {0x2192, '>', 0},    // 26 rightwards arrow
    {0x2190, '<', 0},    // 27 leftwards arrow
    {0x221F, '?', 0},    // 28 right angle
    {0x2194, '?', 0},    // 29 left right arrow
    {0x25B2, '^', 0},    // 30 black up-pointing triangle
    {0x25BC, 'v', 0},    // 31 black down-pointing triangle
    {0x0020, ' ', 0},    // 32 blank
    {0x0021, '!', 0},    // 33 exclamation mark
    {0x0022, '"', 0},    // 34 quotation mark
    {0x0023, '#', 0},    // 35 number sign
    {0x0024, '$', 0},    // 36 dollar sign
    {0x0025, '%', 0},    // 37 percent sign
    {0x0026, '&', 0},    // 38 ampersand
    {0x0027, '\'', 0},   // 39 apostrophe
    {0x0028, '(', 0},    // 40 left parenthesis
    {0x0029, ')', 0},    // 41 right parenthesis
    {0x002A, '*', 0},    // 42 asterisk
    {0x002B, '+', 0},    // 43 plus sign
    {0x002C, ',', 0},    // 44 comma
    {0x002D, '-', 0},    // 45 hyphen-minus
    {0x002E, '.', 0},    // 46 full stop
    {0x002F, '/', 0},    // 47 solidus
    {0x0030, '0', 0},    // 48 digit zero
    {0x0031, '1', 0},    // 49 digit one
    {0x0032, '2', 0},    // 50 digit two
    {0x0033, '3', 0},    // 51 digit three
    {0x0034, '4', 0},    // 52 digit four
    {0x0035, '5', 0},    // 53 digit five
    {0x0036, '6', 0},    // 54 digit six
    {0x0037, '7', 0},    // 55 digit seven
    {0x0038, '8', 0},    // 56 digit eight
    {0x0039, '9', 0},    // 57 digit nine
    {0x003A, ':', 0},    // 58 colon
    {0x003B, ';', 0},    // 59 semicolon
    {0x003C, '<', 0},    // 60 less-than sign
    {0x003D, '=', 0},    // 61 equals sign
    {0x003E, '>', 0},    // 62 greater-than sign
    {0x003F, '?', 0},    // 63 question mark
    {0x0040, '@', 0},    // 64 commercial at
    {0x0041, 'A', 0},    // 65 latin capital letter a
    {0x0042, 'B', 0},    // 66 latin capital letter b
    {0x0043, 'C', 0},    // 67 latin capital letter c
    {0x0044, 'D', 0},    // 68 latin capital letter d
    {0x0045, 'E', 0},    // 69 latin capital letter e
    {0x0046, 'F', 0},    // 70 latin capital letter f
    {0x0047, 'G', 0},    // 71 latin capital letter g
    {0x0048, 'H', 0},    // 72 latin capital letter h
    {0x0049, 'I', 0},    // 73 latin capital letter i
    {0x004A, 'J', 0},    // 74 latin capital letter j
    {0x004B, 'K', 0},    // 75 latin capital letter k
    {0x004C, 'L', 0},    // 76 latin capital letter l
    {0x004D, 'M', 0},    // 77 latin capital letter m
    {0x004E, 'N', 0},    // 78 latin capital letter n
    {0x004F, 'O', 0},    // 79 latin capital letter o
    {0x0050, 'P', 0},    // 80 latin capital letter p
    {0x0051, 'Q', 0},    // 81 latin capital letter q
    {0x0052, 'R', 0},    // 82 latin capital letter r
    {0x0053, 'S', 0},    // 83 latin capital letter s
    {0x0054, 'T', 0},    // 84 latin capital letter t
    {0x0055, 'U', 0},    // 85 latin capital letter u
    {0x0056, 'V', 0},    // 86 latin capital letter v
    {0x0057, 'W', 0},    // 87 latin capital letter w
    {0x0058, 'X', 0},    // 88 latin capital letter x
    {0x0059, 'Y', 0},    // 89 latin capital letter y
    {0x005A, 'Z', 0},    // 90 latin capital letter z
    {0x005B, '[', 0},    // 91 left square bracket
    {0x005C, '\\', 0},   // 92 reverse solidus
    {0x005D, ']', 0},    // 93 right square bracket
    {0x005E, '^', 0},    // 94 circumflex accent
    {0x005F, '_', 0},    // 95 low line
    {0x0060, '`', 0},    // 96 grave accent
    {0x0061, 'a', 0},    // 97 latin small letter a
    {0x0062, 'b', 0},    // 98 latin small letter b
    {0x0063, 'c', 0},    // 99 latin small letter c
    {0x0064, 'd', 0},    // 100 latin small letter d
    {0x0065, 'e', 0},    // 101 latin small letter e
    {0x0066, 'f', 0},    // 102 latin small letter f
    {0x0067, 'g', 0},    // 103 latin small letter g
    {0x0068, 'h', 0},    // 104 latin small letter h
    {0x0069, 'i', 0},    // 105 latin small letter i
    {0x006A, 'j', 0},    // 106 latin small letter j
    {0x006B, 'k', 0},    // 107 latin small letter k
    {0x006C, 'l', 0},    // 108 latin small letter l
    {0x006D, 'm', 0},    // 109 latin small letter m
    {0x006E, 'n', 0},    // 110 latin small letter n
    {0x006F, 'o', 0},    // 111 latin small letter o
    {0x0070, 'p', 0},    // 112 latin small letter p
    {0x0071, 'q', 0},    // 113 latin small letter q
    {0x0072, 'r', 0},    // 114 latin small letter r
    {0x0073, 's', 0},    // 115 latin small letter s
    {0x0074, 't', 0},    // 116 latin small letter t
    {0x0075, 'u', 0},    // 117 latin small letter u
    {0x0076, 'v', 0},    // 118 latin small letter v
    {0x0077, 'w', 0},    // 119 latin small letter w
    {0x0078, 'x', 0},    // 120 latin small letter x
    {0x0079, 'y', 0},    // 121 latin small letter y
    {0x007A, 'z', 0},    // 122 latin small letter z
    {0x007B, '{', 0},    // 123 left curly bracket
    {0x007C, '|', 0},    // 124 vertical line
    {0x007D, '}', 0},    // 125 right curly bracket
    {0x007E, '~', 0},    // 126 tilde
    {0x2302, '^', 0},    // 127 house
    {0x00C7, 'C', 0},    // 128 latin capital letter c with cedilla
    {0x00FC, 'u', 0},    // 129 latin small letter u with diaeresis
    {0x00E9, 'e', 0},    // 130 latin small letter e with acute
    {0x00E2, 'a', 0},    // 131 latin small letter a with circumflex
    {0x00E4, 'a', 0},    // 132 latin small letter a with diaeresis
    {0x00E0, 'a', 0},    // 133 latin small letter a with grave
    {0x00E5, 'a', 0},    // 134 latin small letter a with ring above
    {0x00E7, 'c', 0},    // 135 latin small letter c with cedilla
    {0x00EA, 'e', 0},    // 136 latin small letter e with circumflex
    {0x00EB, 'e', 0},    // 137 latin small letter e with diaeresis
    {0x00E8, 'e', 0},    // 138 latin small letter e with grave
    {0x00EF, 'i', 0},    // 139 latin small letter i with diaeresis
    {0x00EE, 'i', 0},    // 140 latin small letter i with circumflex
    {0x00EC, 'i', 0},    // 141 latin small letter i with grave
    {0x00C4, 'A', 0},    // 142 latin capital letter a with diaeresis
    {0x00C5, 'A', 0},    // 143 latin capital letter a with ring above
    {0x00C9, 'E', 0},    // 144 latin capital letter e with acute
    {0x00E6, '?', 0},    // 145 latin small letter ae
    {0x00C6, '?', 0},    // 146 latin capital letter ae
    {0x00F4, 'o', 0},    // 147 latin small letter o with circumflex
    {0x00F6, 'o', 0},    // 148 latin small letter o with diaeresis
    {0x00F2, 'o', 0},    // 149 latin small letter o with grave
    {0x00FB, 'u', 0},    // 150 latin small letter u with circumflex
    {0x00F9, 'u', 0},    // 151 latin small letter u with grave
    {0x00FF, 'y', 0},    // 152 latin small letter y with diaeresis
    {0x00D6, 'O', 0},    // 153 latin capital letter o with diaeresis
    {0x00DC, 'U', 0},    // 154 latin capital letter u with diaeresis
    {0x00A2, 'c', 0},    // 155 cent sign
    {0x00A3, 'L', '}'},  // 156 pound sign
    {0x00A5, 'Y', 0},    // 157 yen sign
    {0x20A7, 'P', 0},    // 158 peseta sign
    {0x0192, 'f', 0},    // 159 latin small letter f with hook
    {0x00E1, 'a', 0},    // 160 latin small letter a with acute
    {0x00ED, 'i', 0},    // 161 latin small letter i with acute
    {0x00F3, 'o', 0},    // 162 latin small letter o with acute
    {0x00FA, 'u', 0},    // 163 latin small letter u with acute
    {0x00F1, 'n', 0},    // 164 latin small letter n with tilde
    {0x00D1, 'N', 0},    // 165 latin capital letter n with tilde
    {0x00AA, 'a', 0},    // 166 feminine ordinal indicator
    {0x00BA, 'o', 0},    // 167 masculine ordinal indicator
    {0x00BF, '?', 0},    // 168 inverted question mark
    {0x2310, '-', 0},    // 169 reversed not sign
    {0x00AC, '-', 0},    // 170 not sign
    {0x00BD, '%', 0},    // 171 vulgar fraction one half
    {0x00BC, '%', 0},    // 172 vulgar fraction one quarter
    {0x00A1, '!', 0},    // 173 inverted exclamation mark
    {0x00AB, '<', 0},    // 174 left-pointing double angle quotation mark
    {0x00BB, '>', 0},    // 175 right-pointing double angle quotation mark
    {0x2591, '#', 'a'},  // 176 light shade
    {0x2592, '#', 'a'},  // 177 medium shade
    {0x2593, '#', 'a'},  // 178 dark shade
    {0x2502, '|', 'x'},  // 179 box drawings light vertical
    {0x2524, '+', 'u'},  // 180 box drawings light vertical and left
    {0x2561, '+', 'u'},  // 181 box drawings vertical single and left double
    {0x2562, '+', 'u'},  // 182 box drawings vertical double and left single
    {0x2556, '+', 'k'},  // 183 box drawings down double and left single
    {0x2555, '+', 'k'},  // 184 box drawings down single and left double
    {0x2563, '+', 'u'},  // 185 box drawings double vertical and left
    {0x2551, '|', 'x'},  // 186 box drawings double vertical
    {0x2557, '+', 'k'},  // 187 box drawings double down and left
    {0x255D, '+', 'j'},  // 188 box drawings double up and left
    {0x255C, '+', 'j'},  // 189 box drawings up double and left single
    {0x255B, '+', 'j'},  // 190 box drawings up single and left double
    {0x2510, '+', 'k'},  // 191 box drawings light down and left
    {0x2514, '+', 'm'},  // 192 box drawings light up and right
    {0x2534, '+', 'v'},  // 193 box drawings light up and horizontal
    {0x252C, '+', 'w'},  // 194 box drawings light down and horizontal
    {0x251C, '+', 't'},  // 195 box drawings light vertical and right
    {0x2500, '-', 'q'},  // 196 box drawings light horizontal
    {0x253C, '+', 'n'},  // 197 box drawings light vertical and horizontal
    {0x255E, '+', 't'},  // 198 box drawings vertical single and right double
    {0x255F, '+', 't'},  // 199 box drawings vertical double and right single
    {0x255A, '+', 'm'},  // 200 box drawings double up and right
    {0x2554, '+', 'l'},  // 201 box drawings double down and right
    {0x2569, '+', 'v'},  // 202 box drawings double up and horizontal
    {0x2566, '+', 'w'},  // 203 box drawings double down and horizontal
    {0x2560, '+', 't'},  // 204 box drawings double vertical and right
    {0x2550, '-', 'q'},  // 205 box drawings double horizontal
    {0x256C, '+', 'n'},  // 206 box drawings double vertical and horizontal
    {0x2567, '+', 'v'},  // 207 box drawings up single and horizontal double
    {0x2568, '+', 'v'},  // 208 box drawings up double and horizontal single
    {0x2564, '+', 'w'},  // 209 box drawings down single and horizontal double
    {0x2565, '+', 'w'},  // 210 box drawings down double and horizontal single
    {0x2559, '+', 'm'},  // 211 box drawings up double and right single
    {0x2558, '+', 'm'},  // 212 box drawings up single and right double
    {0x2552, '+', 'l'},  // 213 box drawings down single and right double
    {0x2553, '+', 'l'},  // 214 box drawings down double and right single
    {0x256B, '+', 'n'},  // 215 box drawings vertical double and horizontal single
    {0x256A, '+', 'n'},  // 216 box drawings vertical single and horizontal double
    {0x2518, '+', 'j'},  // 217 box drawings light up and left
    {0x250C, '+', 'l'},  // 218 box drawings light down and right
    {0x2588, '#', '0'},  // 219 full block
    {0x2584, '_', 0},    // 220 lower half block
    {0x258C, '|', 0},    // 221 left half block
    {0x2590, '|', 0},    // 222 right half block
    {0x2580, '"', 0},    // 223 upper half block
    {0x03B1, 'a', 0},    // 224 greek small letter alpha
    {0x00DF, 'B', 0},    // 225 latin small letter sharp s
    {0x0393, 'G', 0},    // 226 greek capital letter gamma
    {0x03C0, 'p', '{'},  // 227 greek small letter pi
    {0x03A3, 'S', 0},    // 228 greek capital letter sigma
    {0x03C3, 's', 0},    // 229 greek small letter sigma
    {0x00B5, 'u', 0},    // 230 micro sign
    {0x03C4, 't', 0},    // 231 greek small letter tau
    {0x03A6, 'F', 0},    // 232 greek capital letter phi
    {0x0398, 'T', 0},    // 233 greek capital letter theta
    {0x03A9, 'O', 0},    // 234 greek capital letter omega
    {0x03B4, 'd', 0},    // 235 greek small letter delta
    {0x221E, '8', 0},    // 236 infinity
    {0x03C6, 'f', 0},    // 237 greek small letter phi
    {0x03B5, 'e', 0},    // 238 greek small letter epsilon
    {0x2229, 'n', 0},    // 239 intersection
    {0x2261, '=', 0},    // 240 identical to
    {0x00B1, '+', 'g'},  // 241 plus-minus sign
    {0x2265, '>', 'z'},  // 242 greater-than or equal to
    {0x2264, '<', 'y'},  // 243 less-than or equal to
    {0x2320, '|', 0},    // 244 top half integral
    {0x2321, '|', 0},    // 245 bottom half integral
    {0x00F7, '/', 0},    // 246 division sign
    {0x2248, '~', 0},    // 247 almost equal to
    {0x00B0, 'o', 'f'},  // 248 degree sign
    {0x2219, 'o', '~'},  // 249 bullet operator
    {0x00B7, 'o', '~'},  // 250 middle dot
    {0x221A, 'v', 0},    // 251 square root
    {0x207F, 'n', 0},    // 252 superscript latin small letter n
    {0x00B2, '2', 0},    // 253 superscript two
    {0x25A0, 'o', '~'},  // 254 black square
    {0x00A0, ' ', 0},    // 255 no-break space
}};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

const Cp437Glyph& GlyphOf(std::uint8_t code) {
  return kGlyphs[code];
}

std::string Cp437ToUtf8(std::uint8_t code) {
  std::string bytes;
  AppendUtf8(bytes, kGlyphs[code].unicode);
  return bytes;
}

std::optional<std::uint8_t> UnicodeToCp437(char32_t character) {
  if (character >= 32 && character < 127) return static_cast<std::uint8_t>(character);
  for (int code = 128; code < 256; ++code) {
    if (kGlyphs[static_cast<std::size_t>(code)].unicode == character) {
      return static_cast<std::uint8_t>(code);
    }
  }
  return std::nullopt;
}

}  // namespace tide
