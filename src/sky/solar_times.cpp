#include "sky/solar_times.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tide {
namespace {

constexpr double Radians = std::numbers::pi / 180.0;
constexpr double SunriseZenith = 90.833;  // degrees
constexpr double J2000 = 2451545.0;

double Sin(double degrees) {
  return std::sin(degrees * Radians);
}
double Cos(double degrees) {
  return std::cos(degrees * Radians);
}

// The sunrise hour angle in degrees: its cosine, which lies outside -1..1
// when the sun does not cross the horizon that day.
double CosineOfSunriseHourAngle(double latitude, double declination) {
  return Cos(SunriseZenith) / (Cos(latitude) * Cos(declination)) -
         std::tan(latitude * Radians) * std::tan(declination * Radians);
}

double SunriseHourAngle(double latitude, double declination) {
  const double c = CosineOfSunriseHourAngle(latitude, declination);
  return std::acos(std::clamp(c, -1.0, 1.0)) / Radians;
}

// Minutes after 00:00 UTC when the sun is at the given hour angle (negative
// before noon), with the sun's place taken at that moment.
double MinutesAtHourAngle(DayNumber utcMidnight, GeoPosition place, double hourAngleSign,
                          double firstGuessMinutes) {
  double minutes = firstGuessMinutes;
  // Two passes: the sun moves little in the hours between noon and sunrise,
  // and a second pass changes the result by well under a second.
  for (int pass = 0; pass < 2; ++pass) {
    const SolarPosition sun = ComputeSolarPosition(utcMidnight + minutes / 1440.0);
    const double hourAngle = hourAngleSign * SunriseHourAngle(place.latitude, sun.declination);
    minutes = 720.0 - 4.0 * (place.longitude - hourAngle) - sun.equationOfTime;
  }
  return minutes;
}

}  // namespace

SolarPosition ComputeSolarPosition(double julianDay) {
  const double T = (julianDay - J2000) / 36525.0;  // Julian centuries
  const double L0 = std::fmod(280.46646 + T * (36000.76983 + T * 0.0003032), 360.0);
  const double M = 357.52911 + T * (35999.05029 - 0.0001537 * T);
  const double e = 0.016708634 - T * (0.000042037 + 0.0000001267 * T);
  const double center = Sin(M) * (1.914602 - T * (0.004817 + 0.000014 * T)) +
                        Sin(2 * M) * (0.019993 - 0.000101 * T) + Sin(3 * M) * 0.000289;
  const double omega = 125.04 - 1934.136 * T;
  const double apparentLongitude = L0 + center - 0.00569 - 0.00478 * Sin(omega);
  const double meanObliquity =
      23.0 + (26.0 + (21.448 - T * (46.815 + T * (0.00059 - T * 0.001813))) / 60.0) / 60.0;
  const double obliquity = meanObliquity + 0.00256 * Cos(omega);
  const double declination = std::asin(Sin(obliquity) * Sin(apparentLongitude)) / Radians;
  const double y = std::pow(std::tan(obliquity / 2.0 * Radians), 2);
  const double equation = y * Sin(2 * L0) - 2 * e * Sin(M) + 4 * e * y * Sin(M) * Cos(2 * L0) -
                          0.5 * y * y * Sin(4 * L0) - 1.25 * e * e * Sin(2 * M);
  return {declination, 4.0 * equation / Radians};
}

SolarDay ComputeSolarDay(DayNumber utcMidnight, GeoPosition place) {
  const double noonGuess = 720.0 - 4.0 * place.longitude;
  const SolarPosition atNoon = ComputeSolarPosition(utcMidnight + noonGuess / 1440.0);
  const double noon = (noonGuess - atNoon.equationOfTime) / 60.0;
  const double c = CosineOfSunriseHourAngle(place.latitude, atNoon.declination);
  if (c > 1.0) return {Daylight::NoneAllDay, noon, noon};
  if (c < -1.0) return {Daylight::AllDay, noon, noon};
  const double halfDay = 4.0 * SunriseHourAngle(place.latitude, atNoon.declination);
  return {Daylight::RisesAndSets,
          MinutesAtHourAngle(utcMidnight, place, -1.0, noon * 60.0 - halfDay) / 60.0,
          MinutesAtHourAngle(utcMidnight, place, 1.0, noon * 60.0 + halfDay) / 60.0};
}

}  // namespace tide
