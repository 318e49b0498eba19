#include "catalogue/text_scan.hpp"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace tide {

namespace {

// How common a byte is in folded station text (names, places, ids, and the
// index's numbers between them): higher is more common. Letters by their
// frequency in place names; digits, blanks, tabs and punctuation above them;
// other bytes (the rest of UTF-8) below.
int Commonness(unsigned char c) {
  constexpr std::string_view RareToCommon = "qzjxkvwyfbgpmucdlhrsnioate";
  if (c >= '0' && c <= '9') return 40;
  if (c == ' ' || c == '\t' || c == '/' || c == '-' || c == '_' || c == '.') return 50;
  const std::size_t rank = RareToCommon.find(static_cast<char>(c));
  if (rank != std::string_view::npos) return 10 + static_cast<int>(rank);
  return c < 0x80 ? 45 : 0;
}

// The places in the word of its rarest byte and of its rarest other one (the
// same place for a word of one byte).
struct KeyBytes {
  std::size_t rare = 0, other = 0;
};

KeyBytes ChooseKeys(std::string_view word) {
  const auto commonness = [&](std::size_t i) {
    return Commonness(static_cast<unsigned char>(word[i]));
  };
  KeyBytes keys;
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (commonness(i) < commonness(keys.rare)) keys.rare = i;
  }
  keys.other = keys.rare;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (i != keys.rare && (keys.other == keys.rare || commonness(i) < commonness(keys.other))) {
      keys.other = i;
    }
  }
  return keys;
}

bool MatchesAt(std::string_view text, std::string_view word, std::size_t at) {
  return std::memcmp(text.data() + at, word.data(), word.size()) == 0;
}

// The first match that starts before `end` (at most one past the last place
// the word fits), tried 64 starts at a time where both key bytes stand; npos
// with `from` left at the first start not tried (fewer than 64 before `end`).
#if defined(__SSE2__)
std::size_t FindInBlocks(std::string_view text, std::string_view word, KeyBytes keys,
                         std::size_t& from, std::size_t end) {
  const __m128i rare = _mm_set1_epi8(word[keys.rare]);
  const __m128i other = _mm_set1_epi8(word[keys.other]);
  const char* const base = text.data();
  for (; from + 64 <= end; from += 64) {
    const auto both = [&](std::size_t offset) {
      const __m128i a =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + from + offset + keys.rare));
      const __m128i b =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + from + offset + keys.other));
      return _mm_and_si128(_mm_cmpeq_epi8(a, rare), _mm_cmpeq_epi8(b, other));
    };
    const __m128i masks[4] = {both(0), both(16), both(32), both(48)};
    const __m128i any =
        _mm_or_si128(_mm_or_si128(masks[0], masks[1]), _mm_or_si128(masks[2], masks[3]));
    if (_mm_movemask_epi8(any) == 0) continue;
    for (std::size_t part = 0; part < 4; ++part) {
      for (unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(masks[part])); bits != 0;
           bits &= bits - 1) {
        const std::size_t at = from + 16 * part + static_cast<std::size_t>(__builtin_ctz(bits));
        if (MatchesAt(text, word, at)) return at;
      }
    }
  }
  return std::string_view::npos;
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TIDE_SCAN_AVX2 1
// The same, 32 starts a compare and 128 a step, on a processor with AVX2 (asked at run time:
// the program is built for any x86-64).
__attribute__((target("avx2"))) std::size_t FindInBlocksAvx2(std::string_view text,
                                                             std::string_view word, KeyBytes keys,
                                                             std::size_t& from, std::size_t end) {
  const __m256i rare = _mm256_set1_epi8(word[keys.rare]);
  const __m256i other = _mm256_set1_epi8(word[keys.other]);
  const char* const rareBytes = text.data() + keys.rare;
  const char* const otherBytes = text.data() + keys.other;
  for (; from + 128 <= end; from += 128) {
    const auto both = [&](std::size_t at) __attribute__((target("avx2"))) {
      const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rareBytes + at));
      const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(otherBytes + at));
      return _mm256_and_si256(_mm256_cmpeq_epi8(a, rare), _mm256_cmpeq_epi8(b, other));
    };
    const __m256i masks[4] = {both(from), both(from + 32), both(from + 64), both(from + 96)};
    const __m256i any =
        _mm256_or_si256(_mm256_or_si256(masks[0], masks[1]), _mm256_or_si256(masks[2], masks[3]));
    if (_mm256_testz_si256(any, any)) continue;
    for (std::size_t part = 0; part < 4; ++part) {
      for (auto bits = static_cast<std::uint32_t>(_mm256_movemask_epi8(masks[part])); bits != 0;
           bits &= bits - 1) {
        const std::size_t at = from + 32 * part + static_cast<std::size_t>(__builtin_ctz(bits));
        if (MatchesAt(text, word, at)) return at;
      }
    }
  }
  return std::string_view::npos;
}
#endif

std::size_t FindInBlocksOfWidth(std::string_view text, std::string_view word, KeyBytes keys,
                                std::size_t& from, std::size_t end, ScanWidth width) {
#if defined(TIDE_SCAN_AVX2)
  if (width == ScanWidth::Widest && __builtin_cpu_supports("avx2")) {
    return FindInBlocksAvx2(text, word, keys, from, end);
  }
#endif
#if defined(__SSE2__)
  if (width != ScanWidth::Bytes) return FindInBlocks(text, word, keys, from, end);
#endif
  (void)text, (void)word, (void)keys, (void)from, (void)end, (void)width;
  return std::string_view::npos;
}

}  // namespace

std::size_t FindText(std::string_view text, std::string_view word, std::size_t from,
                     ScanWidth width) {
  if (word.empty()) return from <= text.size() ? from : std::string_view::npos;
  if (from > text.size() || word.size() > text.size() - from) return std::string_view::npos;
  const KeyBytes keys = ChooseKeys(word);
  const std::size_t lastStart = text.size() - word.size();
  const std::size_t found = FindInBlocksOfWidth(text, word, keys, from, lastStart + 1, width);
  if (found != std::string_view::npos) return found;
  // The rest (or all, without vectors): memchr for the rarest byte.
  const char* const base = text.data();
  const char wanted = word[keys.rare];
  for (std::size_t probe = from + keys.rare; probe <= lastStart + keys.rare;) {
    const void* hit = std::memchr(base + probe, wanted, lastStart + keys.rare + 1 - probe);
    if (hit == nullptr) break;
    const std::size_t at =
        static_cast<std::size_t>(static_cast<const char*>(hit) - base) - keys.rare;
    if (base[at + keys.other] == word[keys.other] && MatchesAt(text, word, at)) return at;
    probe = at + keys.rare + 1;
  }
  return std::string_view::npos;
}

}  // namespace tide
