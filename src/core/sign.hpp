#pragma once

namespace tide {

// -1, 0 or +1: the sign of a value (0 for 0 and for NaN).
constexpr int Sign(double value) {
  if (value > 0) return 1;
  if (value < 0) return -1;
  return 0;
}

}  // namespace tide
