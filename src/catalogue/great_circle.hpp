#pragma once

namespace tide {

// The mean Earth radius (IUGG), in kilometres.
inline constexpr double EarthRadiusKm = 6371.0088;

// The great-circle distance between two positions in decimal degrees, in km,
// on a sphere of the mean radius (haversine: exact enough for ordering
// stations and showing a distance to the kilometre).
double GreatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2);

}  // namespace tide
