#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/csv_records.hpp"

namespace tide {

// The catalogue's columns: the station's description, then amplitude and
// phase of each of the 37 constituents in the program's order.
inline constexpr int CatalogueDescriptionColumns = 17;
inline constexpr int CatalogueColumns = CatalogueDescriptionColumns + 2 * ConstituentCount;

// A number field: the value std::from_chars gives, for a plain decimal of up
// to 15 digits ("-0.217") by a quicker exact path; nothing for text that is
// not a finite number.
std::optional<double> CatalogueNumber(std::string_view text);

// Checks the header row; throws CatalogueError naming the first wrong column.
void CheckCatalogueHeader(const CsvRecord& header, const std::string& fileName);

// One data row into a station (filled in place: rows are read by the
// thousand); throws CatalogueError naming the line and the column for a
// missing or damaged value.
void ReadCatalogueRow(const CsvRecord& row, const std::string& fileName, CatalogueContent content,
                      CatalogueStation& station);

}  // namespace tide
