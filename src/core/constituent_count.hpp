#pragma once

#include "core/one_based_array.hpp"

namespace tide {

// The number of tidal constituents; every per-constituent table has this many
// rows, numbered 1 to ConstituentCount in the fixed order of the argument table.
inline constexpr int ConstituentCount = 37;

template <typename T>
using PerConstituent = OneBasedArray<T, ConstituentCount>;

}  // namespace tide
