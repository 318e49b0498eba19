#pragma once

#include <functional>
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

// The curve's value alone, bit for bit its prediction's (a kernel's value-only
// form, cheaper where the rate is not used).
using ValueCurve = std::function<double(HoursSinceStart)>;

// The same search by the value alone: the same time and value; the point's
// rate and acceleration are not the curve's (they are left 0).
std::optional<CurvePoint> FindSlackWater(const ValueCurve& value, const CurvePoint& lo,
                                         const CurvePoint& hi);

}  // namespace tide
