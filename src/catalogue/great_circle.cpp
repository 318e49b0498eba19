/*
 * Works out a great-circle distance in kilometres by the haversine formula, in one function
 * without state.
 */
#include "catalogue/great_circle.hpp"

#include <algorithm>
#include <cmath>

#include "astro/angles.hpp"

namespace tide {

double GreatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2) {
  const double phi1 = latitude1 * DegreesToRadians;
  const double phi2 = latitude2 * DegreesToRadians;
  const double sinHalfPhi = std::sin((phi2 - phi1) / 2);
  const double sinHalfLambda = std::sin((longitude2 - longitude1) * DegreesToRadians / 2);
  const double a =
      sinHalfPhi * sinHalfPhi + std::cos(phi1) * std::cos(phi2) * sinHalfLambda * sinHalfLambda;
  // Rounding can lift a just above 1 for nearly opposite points, and asin would then give NaN.
  return 2 * EarthRadiusKm * std::asin(std::sqrt(std::clamp(a, 0.0, 1.0)));
}

}  // namespace tide
