#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace tide {

// A fixed-size table indexed from 1, as the harmonic method and the calendar
// number their rows.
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

}  // namespace tide
