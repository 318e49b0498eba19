#pragma once

#include <string>

#include "astro/constituent_count.hpp"

namespace tide {

// One row of the case's constituent table.
struct ConstituentRow {
  std::string name;
  double speed = 0;  // radians per hour
  double v0u = 0;    // V0+u, radians, in [0, 2*pi)
  double phase = 0;  // V0+u minus the stored epoch, radians, not reduced
  double f = 0;      // node factor
  double fH = 0;     // node factor times amplitude, station units
};

struct ConstituentTable {
  PerConstituent<ConstituentRow> rows;
  double amplitudeSum = 0;  // sum of fH (its square root for kind 2)
};

}  // namespace tide
