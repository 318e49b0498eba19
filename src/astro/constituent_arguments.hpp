#pragma once

#include <string_view>

#include "astro/astro_elements.hpp"
#include "astro/constituent_table.hpp"
#include "astro/orbit_terms.hpp"
#include "station/station_data.hpp"

namespace tide {

// The 37 constituent names in table order.
const PerConstituent<std::string_view>& ConstituentNames();

// Fills the name table of the constituent table.
void LoadConstituentNames(ConstituentTable& table);

// Speed, V0+u (reduced) and phase (not reduced) of every row.
void ComputeConstituentArguments(const AstroElements& elements, const OrbitTerms& orbit,
                                 const StationData& station, ConstituentTable& table);

}  // namespace tide
