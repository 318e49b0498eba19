#pragma once

#include <optional>
#include <string>

#include "catalogue/catalogue.hpp"
#include "catalogue/station_file_values.hpp"
#include "catalogue/station_name_line.hpp"  // StationNameLine, which ToStationFileValues writes
#include "station/station_data.hpp"

namespace tide {

// The station file's values, by the conversion that the import of a
// published table does: metres to feet, Greenwich phases to epochs on local
// standard time with the catalogue's standard-time offset (or utcOffsetHours
// when given), Z0 likewise in feet (knots for a current). A constituent the
// catalogue leaves empty is written as absent (amplitude and epoch 0).
// Throws StationFileError for a subordinate station.
StationFileValues ToStationFileValues(const CatalogueStation& station,
                                      std::optional<double> utcOffsetHours = std::nullopt);

// The bytes of the station file that `tidepred-station add` writes.
std::string StationFileBytes(const CatalogueStation& station,
                             std::optional<double> utcOffsetHours = std::nullopt);

// The station as the dialog holds it after loading that file, made from the
// catalogue's numbers: each value rounded to the file's decimals once and
// read as the loader reads a number, so every value is, to the bit, the one a
// load of the written file gives.
StationData ToStationData(const CatalogueStation& station,
                          std::optional<double> utcOffsetHours = std::nullopt);

}  // namespace tide
