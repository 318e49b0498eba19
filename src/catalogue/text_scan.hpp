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
//
// It compares many places at once with the processor's vector instructions:
// the widest it has (AVX2 where there is, else SSE2), or narrower ones for
// the tests of each way.
enum class ScanWidth { Widest, Sse2, Bytes };

std::size_t FindText(std::string_view text, std::string_view word, std::size_t from = 0,
                     ScanWidth width = ScanWidth::Widest);

}  // namespace tide
