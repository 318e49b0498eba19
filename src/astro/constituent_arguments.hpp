#pragma once

#include <string_view>

#include "astro/astro_elements.hpp"
#include "astro/orbit_terms.hpp"
#include "core/constituent_count.hpp"

namespace tide {

// The 37 constituent names in table order.
const PerConstituent<std::string_view>& ConstituentNames();

// A constituent's speed (radians per hour) and V0+u (radians, reduced to
// [0, 2 pi)) for the case's astronomy.
struct ConstituentAngles {
  double speed = 0;
  double v0u = 0;
};

PerConstituent<ConstituentAngles> ComputeConstituentArguments(const AstroElements& elements,
                                                              const OrbitTerms& orbit);

}  // namespace tide
