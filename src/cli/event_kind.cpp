/*
 * Words a turning point from the sign of its acceleration and, for currents, of its value, where
 * positive is flood.
 */
#include "cli/event_kind.hpp"

namespace tide {

TurningPointKind ClassifyTurningPoint(const CurvePoint& point, bool current, bool wasMaximum) {
  const double acceleration = point.prediction.acceleration;
  const bool maximum = acceleration < 0 || (acceleration == 0 && !wasMaximum);
  if (!current) return TurningPointKind{maximum, maximum ? "high" : "low"};
  const double value = point.prediction.height;
  // A maximum that is not above zero is an ebb at its weakest: -0.4 gives "min ebb".
  if (maximum) return TurningPointKind{true, value > 0 ? "max flood" : "min ebb"};
  return TurningPointKind{false, value < 0 ? "max ebb" : "min flood"};
}

std::string_view SlackWord(double valueBefore) {
  return valueBefore > 0 ? "slack (flood to ebb)" : "slack (ebb to flood)";
}

}  // namespace tide
