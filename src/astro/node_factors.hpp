#pragma once

#include "astro/astro_elements.hpp"
#include "astro/constituent_table.hpp"
#include "astro/orbit_terms.hpp"
#include "station/station_data.hpp"

namespace tide {

// Node factor f, fH and the amplitude sum (its square root for kind 2).
void ComputeNodeFactors(const AstroElements& elements, const OrbitTerms& orbit,
                        const StationData& station, ConstituentTable& table);

}  // namespace tide
