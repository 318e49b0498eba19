#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue/published_constants.hpp"
#include "catalogue/station_file_values.hpp"
#include "station_tool/constants_table.hpp"

namespace tide {

struct ImportOptions {
  std::string name;
  AmplitudeUnits units = AmplitudeUnits::Unset;  // required for heights
  PhaseReference phase = PhaseReference::Unset;  // required
  std::optional<double> utcOffset;  // hours of local standard time, negative west; Greenwich only
  std::optional<double> z0;         // in the file's units (feet or knots), not converted
  int kind = 0;
  std::optional<double> flood, ebb;  // required for kinds 1 and 2
};

struct ImportResult {
  StationFileValues values;
  std::vector<int> missing;                // constituents the table lacks, written as 0
  std::vector<PublishedConstant> unknown;  // rows naming constituents the program does not use
};

// Checks the options against each other; throws ToolError saying what to give.
void CheckImportOptions(const ImportOptions& options);

// Turns the table into the file's values: amplitudes in feet (or knots), and
// each epoch as -kappa' reduced to 0..360, where kappa' = G + speed x offset
// for a Greenwich phase G. Throws ToolError for a constituent given twice or a
// table with none that the program uses.
ImportResult ImportConstants(const ConstantsTable& table, const ImportOptions& options);

}  // namespace tide
