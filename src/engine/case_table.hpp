#pragma once

#include "astro/astro_elements.hpp"
#include "astro/orbit_terms.hpp"
#include "calendar/day_number.hpp"
#include "engine/constituent_table.hpp"
#include "station/station_data.hpp"

namespace tide {

// The astronomy of a case: the elements and the lunar-orbit terms, which the
// factor displays show before the table is built from them.
struct CaseAstronomy {
  AstroElements elements;
  OrbitTerms orbit;
};

CaseAstronomy ComputeCaseAstronomy(DayNumber startDay, DayNumber middleDay);

// The constituent table of a station for the case's astronomy: names, speeds,
// V0+u, phases, node factors, fH, the amplitude sum, and the station's kind
// and z0. Pure: the status screens are the caller's.
ConstituentTable BuildCaseTable(const StationData& station, const CaseAstronomy& astronomy);

// The whole set-up in one call, for a case from startDay with its middle day
// (see CaseSpan).
ConstituentTable BuildCaseTable(const StationData& station, DayNumber startDay,
                                DayNumber middleDay);

}  // namespace tide
