#pragma once

#include <array>
#include <cstddef>

#include "core/constituent_count.hpp"

namespace tide {

// The case's rows side by side for the series that turn each row's phase on
// from one step to the next: the 37 and one of nothing, so that the compiler
// can take them two at a time.
inline constexpr std::size_t CaseLaneCount = ConstituentCount + 1;
using CaseLane = std::array<double, CaseLaneCount>;

// Turns every row's unit (cosine, sine) on by its step's unit: one complex
// product a row instead of a cosine and a sine.
inline void TurnLanes(CaseLane& cosine, CaseLane& sine, const CaseLane& stepCosine,
                      const CaseLane& stepSine) {
  for (std::size_t n = 0; n < CaseLaneCount; ++n) {
    const double c = cosine[n] * stepCosine[n] - sine[n] * stepSine[n];
    const double s = cosine[n] * stepSine[n] + sine[n] * stepCosine[n];
    cosine[n] = c;
    sine[n] = s;
  }
}

}  // namespace tide
