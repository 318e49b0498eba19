#pragma once

#include <string_view>

#include "core/constituent_count.hpp"
#include "engine/curve_kind.hpp"

namespace tide {

// One row of the case's constituent table.
struct ConstituentRow {
  std::string_view name;  // from the fixed argument table
  double speed = 0;       // radians per hour
  double v0u = 0;         // V0+u, radians, in [0, 2*pi)
  double phase = 0;       // V0+u minus the stored epoch, radians, not reduced
  double f = 0;           // node factor
  double fH = 0;          // node factor times amplitude, station units
};

// Everything the kernel needs of a case: the rows, and the station's kind and
// mean level, which travel with them so that a prediction needs nothing else.
struct ConstituentTable {
  PerConstituent<ConstituentRow> rows;
  double amplitudeSum = 0;  // sum of fH (its square root for square-root currents)
  CurveKind kind = CurveKind::Heights;
  double z0 = 0;
};

}  // namespace tide
