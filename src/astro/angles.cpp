#include "astro/angles.hpp"

namespace tide {

double ReduceDegrees(double x) {
  return x - std::floor(x / 360.0) * 360.0;
}

double FullCircleAtan(double y, double x) {
  // For x = 0 the tiny divisor turns the quotient into +-infinity (or 0), so the
  // result is +-pi/2 (or 0); for x < 0 the half turn moves it into (pi/2, 3pi/2).
  const double sign = x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
  const double signSquared = sign * sign;
  return std::atan(y / (x + (1.0 - signSquared) * 2E-35)) + signSquared * (1.0 - sign) * Pi * 0.5;
}

}  // namespace tide
