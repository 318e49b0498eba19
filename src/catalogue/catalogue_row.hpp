#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/csv_records.hpp"

namespace tide {

// The catalogue's columns: the station's description, then amplitude and
// phase of each of the 37 constituents in the program's order.
inline constexpr int CatalogueDescriptionColumns = 17;
inline constexpr int CatalogueColumns = CatalogueDescriptionColumns + 2 * ConstituentCount;

// Checks the header row; throws CatalogueError naming the first wrong column.
void CheckCatalogueHeader(const CsvRecord& header, const std::string& fileName);

// One data row as a station; throws CatalogueError naming the line and the
// column for a missing or damaged value.
CatalogueStation ReadCatalogueRow(const CsvRecord& row, const std::string& fileName);

}  // namespace tide
