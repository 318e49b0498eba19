#pragma once

#include <optional>

#include "engine/constituent_table.hpp"
#include "engine/turning_point.hpp"

namespace tide {

// The pair's times are found to a third of a second's worth of hours.
inline constexpr double ClosePairTolerance = 0.0001;  // hours
// A step is looked into down to parts of a minute; a pair closer together
// than that may be left out.
inline constexpr double ClosePairResolution = 1.0 / 60;  // hours

// A bound on the rate's second derivative: the sum of |fH| times the cube of
// the speed over the table's rows (per hour cubed).
double RateCurvatureBound(const ConstituentTable& table);

// Two turning points inside one walk step [lo, hi] whose ends give the rate
// the same sign `sign`: where the rate comes back across zero and returns.
// The rate cannot reach zero within a distance of an end that its value, its
// slope there and `curvatureBound` rule out; a step (or half of it, halved
// down to ClosePairResolution) that these do not cover is looked at in its
// middle, and a middle whose rate has the other sign brackets the pair, each
// of which the root finder on the rate then finds. A pair within a minute of
// `lo` is the turning point the walk started from, and is left out.
struct ClosePair {
  CurvePoint first;
  CurvePoint second;
};

std::optional<ClosePair> FindClosePair(const Curve& curve, const CurvePoint& lo,
                                       const CurvePoint& hi, int sign, double curvatureBound);

// The same for walk points whose rates and accelerations may be estimates: a
// step that their bounds rule out holds no pair; any other is looked into with
// the curve's own points at its ends, as above.
std::optional<ClosePair> FindClosePair(const Curve& curve, const WalkPoint& lo, const WalkPoint& hi,
                                       int sign, double curvatureBound);

}  // namespace tide
