#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace tide {

// The number of tidal constituents; every per-constituent table has this many
// rows, numbered 1 to ConstituentCount in the fixed order of the argument table.
inline constexpr int ConstituentCount = 37;

// A fixed-size table indexed from 1, as the harmonic method numbers its rows.
template <typename T, int N>
struct OneBasedArray {
  std::array<T, N> items{};

  constexpr T& operator[](int k) {
    assert(k >= 1 && k <= N);
    return items[static_cast<std::size_t>(k - 1)];
  }
  constexpr const T& operator[](int k) const {
    assert(k >= 1 && k <= N);
    return items[static_cast<std::size_t>(k - 1)];
  }
  static constexpr int size() { return N; }
};

template <typename T>
using PerConstituent = OneBasedArray<T, ConstituentCount>;

}  // namespace tide
