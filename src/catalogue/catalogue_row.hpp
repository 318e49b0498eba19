#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/csv_records.hpp"
#include "catalogue/row_fields.hpp"

namespace tide {

// The catalogue's columns: the station's description, then amplitude and
// phase of each of the 37 constituents in the program's order.
inline constexpr int CatalogueDescriptionColumns = 17;
inline constexpr int CatalogueColumns = CatalogueDescriptionColumns + 2 * ConstituentCount;

// Checks the header row; throws CatalogueError naming the first wrong column.
void CheckCatalogueHeader(const CsvRecord& header, const std::string& fileName);

// One data row into a station (filled in place: rows are read by the
// thousand); throws CatalogueError naming the line and the column for a
// missing or damaged value.
void ReadCatalogueRow(const CsvRecord& row, const std::string& fileName, CatalogueContent content,
                      CatalogueStation& station);

// The 17 description columns at the start of a header (catalogue.csv's and
// subordinates.csv's); throws CatalogueError naming the first wrong one.
void CheckDescriptionHeader(const CsvRecord& header, const std::string& fileName);

// The 17 description fields of a row into a station; sets its line.
void ReadDescription(RowFields& fields, CatalogueStation& station);

}  // namespace tide
