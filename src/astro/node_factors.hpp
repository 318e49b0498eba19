#pragma once

#include "astro/astro_elements.hpp"
#include "astro/orbit_terms.hpp"
#include "core/constituent_count.hpp"

namespace tide {

// The node factor f of every constituent for the case's astronomy.
PerConstituent<double> ComputeNodeFactors(const AstroElements& elements, const OrbitTerms& orbit);

}  // namespace tide
