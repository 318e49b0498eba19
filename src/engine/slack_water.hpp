#pragma once

#include <optional>

#include "engine/turning_point.hpp"

namespace tide {

// Slack water is found to a tenth of a second's worth of hours, so that the
// time written to the second is where the current is zero.
inline constexpr double SlackTolerance = 0.00003;  // hours

// The time in [lo, hi] where the value crosses zero, by the turning-point
// search's bisection on the value; nothing when the values at lo and hi do not
// have opposite signs. The value is monotonic between two turning points, so it
// crosses at most once.
std::optional<CurvePoint> FindSlackWater(const Curve& curve, const CurvePoint& lo,
                                         const CurvePoint& hi);

}  // namespace tide
