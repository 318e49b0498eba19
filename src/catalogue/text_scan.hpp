#pragma once

#include <cstddef>
#include <string_view>

namespace tide {

// The first place at or after `from` where `word` stands in `text`, or npos:
// what text.find(word, from) gives, for a search through a large text (the
// search index, most of a megabyte). It looks with memchr for the one byte of
// the word that folded station text holds least often, and compares the word
// only where that byte is; the first byte of a word, which find looks for, is
// often a common letter.
std::size_t FindText(std::string_view text, std::string_view word, std::size_t from = 0);

}  // namespace tide
