#pragma once

#include <string>
#include <string_view>

#include "astro/astro_elements.hpp"
#include "astro/constituent_arguments.hpp"
#include "astro/node_factors.hpp"
#include "astro/orbit_terms.hpp"
#include "calendar/parse_date.hpp"
#include "predict/kernel.hpp"
#include "station/station_data.hpp"

namespace tide::testing {

// The constituent table of a case from startText to endText, as the case
// set-up computes it for the station.
inline ConstituentTable EngineTable(const StationData& station, std::string_view startText,
                                    std::string_view endText) {
  const DayNumber startDay = ParseDate(startText).dayNumber;
  const DayNumber stopDay = ParseDate(endText).dayNumber + 1;
  const DayNumber middleDay = (startDay + stopDay) * 0.5;
  const AstroElements elements = ComputeAstroElements(startDay, middleDay);
  const OrbitTerms orbit = ComputeOrbitTerms(elements, startDay, middleDay);
  ConstituentTable table;
  LoadConstituentNames(table);
  ComputeConstituentArguments(elements, orbit, station, table);
  ComputeNodeFactors(elements, orbit, station, table);
  return table;
}

}  // namespace tide::testing
