#pragma once

#include <cmath>

namespace tide {

// pi as 4 * atan(1), the degree-to-radian factor and 2 pi, in double precision.
inline const double Pi = 4.0 * std::atan(1.0);
inline const double DegreesToRadians = Pi / 180.0;
inline const double TwoPi = Pi * 2.0;

// x - floor(x / 360) * 360, in [0, 360).
double ReduceDegrees(double x);
// x - floor(x / 2 pi) * 2 pi, in [0, 2 pi). Inline: the prediction kernel reduces
// every constituent's argument with it.
inline double ReduceRadians(double x) {
  return x - std::floor(x / TwoPi) * TwoPi;
}
// The angle of (x, y) in (-pi/2, 3pi/2), not reduced.
double FullCircleAtan(double y, double x);

}  // namespace tide
