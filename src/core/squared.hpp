#pragma once

namespace tide {

// x times x, for the formulas that square sines, cosines and tangents.
constexpr double Squared(double x) {
  return x * x;
}

}  // namespace tide
