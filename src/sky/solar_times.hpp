#pragma once

#include "calendar/day_number.hpp"

namespace tide {

// A place on the earth in decimal degrees: latitude north positive, longitude
// east positive (so Boston is 42.35, -71.05).
struct GeoPosition {
  double latitude = 0;
  double longitude = 0;
};

// The sun's place at one instant, by the NOAA solar calculator's formulas
// (after Meeus): declination in degrees, equation of time in minutes
// (apparent minus mean solar time).
struct SolarPosition {
  double declination = 0;
  double equationOfTime = 0;
};

// julianDay is the Julian Date of the instant in UTC (2000/01/01 12:00 UTC is
// 2451545.0).
SolarPosition ComputeSolarPosition(double julianDay);

enum class Daylight {
  RisesAndSets,  // sunrise and sunset below hold the times
  AllDay,        // the sun stays above the horizon (polar day)
  NoneAllDay,    // the sun stays below the horizon (polar night)
};

// One date's sunrise and sunset in hours after 00:00 UTC of that date; they
// may fall before 0 or after 24 far from Greenwich. Sunrise and sunset are
// when the sun's upper limb touches the horizon, with the standard 0.833
// degrees of refraction and semidiameter (zenith 90.833 degrees). For
// AllDay and NoneAllDay the times are the solar noon.
struct SolarDay {
  Daylight daylight = Daylight::RisesAndSets;
  double sunrise = 0;
  double sunset = 0;
};

// utcMidnight is the day number of the date (its 00:00 UTC).
SolarDay ComputeSolarDay(DayNumber utcMidnight, GeoPosition place);

}  // namespace tide
