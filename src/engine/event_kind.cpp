/*
 * Names a turning point by its curvature first and then, for currents, by the sign of its value.
 */
#include "engine/event_kind.hpp"

namespace tide {

TideEventKind ClassifyTurningPoint(const Prediction& point, bool current, bool wasMaximum) {
  const double acceleration = point.acceleration;
  const bool maximum = acceleration < 0 || (acceleration == 0 && !wasMaximum);
  if (!current) return maximum ? TideEventKind::High : TideEventKind::Low;
  const double value = point.value;
  // A maximum at or below zero is an ebb at its weakest, so both -0.5 and 0 give MinEbb.
  if (maximum) return value > 0 ? TideEventKind::MaxFlood : TideEventKind::MinEbb;
  return value < 0 ? TideEventKind::MaxEbb : TideEventKind::MinFlood;
}

TideEventKind SlackKind(double valueBefore) {
  return valueBefore > 0 ? TideEventKind::SlackToEbb : TideEventKind::SlackToFlood;
}

}  // namespace tide
