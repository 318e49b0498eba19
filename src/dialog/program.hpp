#pragma once

#include "dialog/case_settings.hpp"
#include "engine/case_table.hpp"
#include "engine/constituent_table.hpp"
#include "products/product_case.hpp"
#include "station/station_data.hpp"
#include "station/station_folders.hpp"

namespace tide {

// The program-wide records of a case, owned by the entry point and passed by
// reference to the case flow.
struct Program {
  CaseSettings settings;
  StationData station;
  CaseAstronomy astronomy;
  ConstituentTable table = CaseTableOfZeros();
  StationFolders folders;  // where station files are looked for
};

// What the products read of the case.
inline ProductCase CaseForProducts(const Program& program) {
  return ProductCase{program.station, program.table, program.settings.start, program.settings.span};
}

}  // namespace tide
