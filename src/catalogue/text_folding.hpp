#pragma once

#include <string>
#include <string_view>

namespace tide {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);

// Text for matching without regard to case or accents: ASCII letters in lower
// case, Latin letters with diacritics as their base letters ("São" gives
// "sao", "Ærø" gives "aero", "ß" gives "ss"). Other characters are kept as
// they are, bytes that are not UTF-8 too.
std::string FoldForSearch(std::string_view utf8);

// Text in upper case as code page 437 bytes, for what the program shows: the
// upper-case letters that code page 437 has (Ç Ü É Ä Å Æ Ö Ñ) stay, other
// Latin letters become their nearest ASCII letters, and any other character
// that is not ASCII becomes "?".
std::string UpperCodePage437(std::string_view utf8);

}  // namespace tide
