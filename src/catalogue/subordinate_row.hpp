#pragma once

#include <string>

#include "catalogue/catalogue.hpp"
#include "catalogue/csv_records.hpp"

namespace tide {

// subordinates.csv's columns: catalogue.csv's 17 description columns, then
// the reference station and the differences (the tide's five or the
// current's six filled, the others empty).
inline constexpr int SubordinateColumns = 17 + 12;

// Checks the header row; throws CatalogueError naming the first wrong column.
void CheckSubordinateHeader(const CsvRecord& header, const std::string& fileName);

// One data row into a station with its subordinate offsets; throws
// CatalogueError naming the line and the column of a missing, damaged or
// misplaced value.
void ReadSubordinateRow(const CsvRecord& row, const std::string& fileName,
                        CatalogueStation& station);

}  // namespace tide
