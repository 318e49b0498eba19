#pragma once

#include <string_view>

#include "engine/turning_point.hpp"

namespace tide {

// The word for a turning point: "high" and "low" for heights; for currents
// "max flood" (a maximum of a flood), "max ebb" (the strongest ebb), and for
// the secondary turning points the weakest flood or ebb between two stronger
// ones, "min flood" and "min ebb". `wasMaximum` is what the point before was
// (a zero acceleration says nothing, and then the kinds alternate).
struct TurningPointKind {
  bool maximum = false;
  std::string_view word;
};

TurningPointKind ClassifyTurningPoint(const CurvePoint& point, bool current, bool wasMaximum);

// "slack (flood to ebb)" or "slack (ebb to flood)", from the value before it.
std::string_view SlackWord(double valueBefore);

}  // namespace tide
