#include "sky/sky_events.hpp"

#include <libnova/lunar.h>
#include <libnova/precession.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace tide {

namespace {

constexpr double Radians = std::numbers::pi / 180.0;
constexpr double EarthRadiusKm = 6378.14;
constexpr double Refraction = 34.0 / 60.0;  // degrees at the horizon
constexpr double Second = 1.0 / 86400.0;    // of a day

// Terrestrial time less universal time, in days, by Espenak and Meeus's
// polynomials (NASA's eclipse pages): libnova's lunar and solar theories take
// the dynamical time, and the moon moves its own width in an hour.
double DeltaT(double julianDay) {
  const double y = 2000.0 + (julianDay - 2451544.5) / 365.2425;
  double seconds = 0;
  if (y >= 1986 && y < 2005) {
    const double t = y - 2000;
    seconds =
        63.86 +
        t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
  } else if (y >= 2005 && y < 2050) {
    const double t = y - 2000;
    seconds = 62.92 + t * (0.32217 + t * 0.005589);
  } else if (y >= 2050 && y < 2150) {
    const double u = (y - 1820) / 100;
    seconds = -20 + 32 * u * u - 0.5628 * (2150 - y);
  } else {
    const double u = (y - 1820) / 100;
    seconds = -20 + 32 * u * u;
  }
  return seconds * Second;
}

// The moon's altitude above the horizon at which its upper limb touches it
// as seen from the earth's surface: 0.7275 of its horizontal parallax (the
// parallax less the semidiameter, 0.2725 of it) less the refraction.
double MoonHorizon(double julianDay) {
  const double parallax = std::asin(EarthRadiusKm / ln_get_lunar_earth_dist(julianDay)) / Radians;
  return 0.7275 * parallax - Refraction;
}

// The moon's geocentric altitude less that of the horizon: positive while
// the moon is up.
double MoonAboveHorizon(double julianDay, GeoPosition place) {
  const double dynamical = julianDay + DeltaT(julianDay);
  // libnova's lunar theory gives the equator and equinox of J2000: precessed
  // to the date's, against which the sidereal time turns.
  ln_equ_posn j2000{};
  ln_get_lunar_equ_coords(dynamical, &j2000);
  ln_equ_posn ofDate{};
  ln_get_equ_prec(&j2000, dynamical, &ofDate);
  ln_lnlat_posn observer{place.longitude, place.latitude};
  ln_hrz_posn horizontal{};
  ln_get_hrz_from_equ(&ofDate, &observer, julianDay, &horizontal);
  return horizontal.alt - MoonHorizon(dynamical);
}

// Until when the moon stays on the side of the horizon where it is `above`
// degrees above it at `t` (below for a negative value): its altitude moves at
// most at its speed across the sky, the earth's turn of 361 degrees a day
// under it and its own 14 degrees a day (its declination's 7 at most), and the
// horizon's height by hundredths of a degree. 400 degrees a day bounds that,
// and the margin covers the jump of a few seconds in the dynamical time
// where DeltaT's polynomials meet.
double SameSideUntil(double t, double above) {
  constexpr double MostDegreesPerDay = 400;
  constexpr double Margin = 0.01;
  return t + (std::fabs(above) - Margin) / MostDegreesPerDay;
}

// The root of f between a and b, where f changes sign, to a second.
double Bisect(const std::function<double(double)>& f, double a, double b) {
  double fa = f(a);
  while (b - a > Second) {
    const double middle = (a + b) / 2;
    const double fm = f(middle);
    if ((fm > 0) == (fa > 0)) {
      a = middle;
      fa = fm;
    } else {
      b = middle;
    }
  }
  return (a + b) / 2;
}

// The moon's elongation: its apparent ecliptic longitude less the sun's,
// 0 to 360 degrees. Both theories give one frame (precession and nutation
// move both alike); the sun's light takes 8 minutes, in which the sun seems
// to move 20.5 seconds of arc back (its aberration; the moon's is 0.7).
double Elongation(double julianDay) {
  constexpr double SolarAberration = 20.4898 / 3600;
  const double dynamical = julianDay + DeltaT(julianDay);
  ln_lnlat_posn moon{};
  ln_get_lunar_ecl_coords(dynamical, &moon, 0);
  ln_lnlat_posn sun{};
  ln_get_solar_ecl_coords(dynamical, &sun);
  const double e = std::fmod(moon.lng - (sun.lng - SolarAberration), 360.0);
  return e < 0 ? e + 360.0 : e;
}

// The angle from a to b, -180 to 180 degrees.
double Towards(double a, double b) {
  const double d = std::fmod(b - a + 540.0, 360.0) - 180.0;
  return d;
}

}  // namespace

std::string_view SkyEventWord(SkyEventKind kind) {
  switch (kind) {
    case SkyEventKind::Sunrise:
      return "sunrise";
    case SkyEventKind::Sunset:
      return "sunset";
    case SkyEventKind::Moonrise:
      return "moonrise";
    case SkyEventKind::Moonset:
      return "moonset";
    case SkyEventKind::NewMoon:
      return "new moon";
    case SkyEventKind::FirstQuarter:
      return "first quarter";
    case SkyEventKind::FullMoon:
      return "full moon";
    case SkyEventKind::LastQuarter:
      break;
  }
  return "last quarter";
}

std::vector<SkyEvent> SunEvents(GeoPosition place, double from, double to) {
  std::vector<SkyEvent> events;
  // A date's sunrise and sunset may fall on the UTC dates beside it.
  const double first = std::floor(from - 0.5) + 0.5 - 1;
  for (double midnight = first; midnight < to + 1; midnight += 1) {
    const SolarDay day = ComputeSolarDay(midnight, place);
    if (day.daylight != Daylight::RisesAndSets) continue;
    for (const SkyEvent event : {SkyEvent{midnight + day.sunrise / 24, SkyEventKind::Sunrise},
                                 SkyEvent{midnight + day.sunset / 24, SkyEventKind::Sunset}}) {
      if (event.julianDay >= from && event.julianDay < to) events.push_back(event);
    }
  }
  std::sort(events.begin(), events.end(),
            [](const SkyEvent& a, const SkyEvent& b) { return a.julianDay < b.julianDay; });
  return events;
}

std::vector<SkyEvent> MoonEvents(GeoPosition place, double from, double to) {
  // Ten-minute steps: the moon's altitude turns at most a few times a day,
  // and never twice within one step away from the poles' grazing passes.
  // Each rise or set is found between the same two steps, to the second, as
  // by looking at every step; but a step that the moon cannot have crossed
  // the horizon by is not looked at (the lunar theory is most of the cost).
  constexpr double Step = 10.0 / 1440.0;
  const auto above = [place](double t) { return MoonAboveHorizon(t, place); };
  std::vector<SkyEvent> events;
  double t0 = from;
  double f0 = above(t0);
  double sameSide = SameSideUntil(t0, f0);
  while (t0 < to) {
    const double t1 = std::min(t0 + Step, to);
    if (t1 < sameSide) {
      t0 = t1;  // on f0's side of the horizon still
      continue;
    }
    const double f1 = above(t1);
    if ((f0 > 0) != (f1 > 0)) {
      events.push_back(
          {Bisect(above, t0, t1), f1 > 0 ? SkyEventKind::Moonrise : SkyEventKind::Moonset});
    }
    t0 = t1;
    f0 = f1;
    sameSide = SameSideUntil(t1, f1);
  }
  return events;
}

std::vector<SkyEvent> MoonPhases(double from, double to) {
  // Six-hour steps: the elongation grows by about 3 degrees in one.
  constexpr double Step = 0.25;
  constexpr SkyEventKind Kinds[] = {SkyEventKind::NewMoon, SkyEventKind::FirstQuarter,
                                    SkyEventKind::FullMoon, SkyEventKind::LastQuarter};
  std::vector<SkyEvent> events;
  double e1 = Elongation(from);
  for (double t0 = from; t0 < to; t0 += Step) {
    const double t1 = std::min(t0 + Step, to);
    // The step's start is the last one's end.
    const double e0 = e1;
    e1 = Elongation(t1);
    for (int k = 0; k < 4; ++k) {
      const double target = 90.0 * k;
      const double d0 = Towards(target, e0), d1 = Towards(target, e1);
      // Crossing the target going forward, not the far side at 180 away.
      if (d0 < 0 && d1 >= 0 && d1 - d0 < 90) {
        const auto past = [target](double t) { return Towards(target, Elongation(t)); };
        events.push_back({Bisect(past, t0, t1), Kinds[k]});
      }
    }
  }
  return events;
}

}  // namespace tide
