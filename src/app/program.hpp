#pragma once

#include "app/case_settings.hpp"
#include "astro/astro_elements.hpp"
#include "astro/constituent_table.hpp"
#include "astro/orbit_terms.hpp"
#include "station/station_data.hpp"
#include "station/station_folders.hpp"

namespace tide {

// The program-wide records of a case, owned by the entry point and passed by
// reference to the case flow and the products.
struct Program {
  CaseSettings settings;
  StationData station;
  AstroElements elements;
  OrbitTerms orbit;
  ConstituentTable table;
  StationFolders folders;  // where station files are looked for
};

}  // namespace tide
