#include "astro/orbit_terms.hpp"

#include <cmath>

#include "astro/angles.hpp"
#include "core/squared.hpp"

namespace tide {

namespace {

struct Intersection {
  double cosI, sinNU, cosNU;
};

// I, NU and XI: where the lunar orbit meets the equator.
Intersection ComputeIntersection(const AstroElements& e, OrbitTerms& o) {
  const double cosI = std::cos(e.w) * std::cos(e.i) - std::sin(e.w) * std::sin(e.i) * std::cos(e.N);
  o.sinI = std::sqrt(1.0 - Squared(cosI));
  o.I = FullCircleAtan(o.sinI, cosI);

  const double sinNU = std::sin(e.i) * std::sin(e.N) / o.sinI;
  const double cosNU =
      std::sqrt(1.0 - Squared(sinNU));  // NU is always taken in the right half-plane
  o.nu = FullCircleAtan(sinNU, cosNU);

  const double sinNX = std::sin(e.w) * std::sin(e.N) / o.sinI;
  const double cosNX = std::cos(e.N) * cosNU + std::sin(e.N) * std::cos(e.w) * sinNU;
  const double NX = FullCircleAtan(sinNX, cosNX);  // N - XI
  o.xi = e.N - NX;
  return {cosI, sinNU, cosNU};
}

// The K1 and K2 terms, each the sum of a lunar and a solar part.
void ComputeLunisolarTerms(const AstroElements& e, double sinNU, double cosNU, OrbitTerms& o) {
  const double L = Squared(MoonEccentricity) * 0.75 + 0.5;
  const double S = (Squared(SunEccentricity) * 0.75 + 0.5) * SolarFactor;
  const double meanInclination = 1.0 - 1.5 * Squared(std::sin(e.i));

  const double A1 = std::sin(2.0 * o.I) * L;
  const double B1 = std::sin(2.0 * e.w) * S;
  o.nuPrime = FullCircleAtan(A1 * sinNU, A1 * cosNU + B1);
  o.k1Factor = std::sqrt(Squared(A1) + 2.0 * A1 * B1 * cosNU + Squared(B1));
  o.k1Mean = std::sin(2.0 * e.w) * (meanInclination * L + S);

  const double A2 = Squared(o.sinI) * L;
  const double B2 = Squared(std::sin(e.w)) * S;
  // FullCircleAtan gives 2 NU''; halving it keeps NU'' in (-pi/4, 3pi/4).
  o.nuDoublePrime = 0.5 * FullCircleAtan(std::sin(2.0 * o.nu) * A2, std::cos(2.0 * o.nu) * A2 + B2);
  o.k2Factor = std::sqrt(Squared(A2) + 2.0 * std::cos(2.0 * o.nu) * A2 * B2 + Squared(B2));
  o.k2Mean = Squared(std::sin(e.w)) * (meanInclination * L + S);
}

// R and 1/Ra of L2, QU and 1/Qa of M1, from the perigee at the middle of the case.
void ComputePerigeeTerms(const AstroElements& e, DayNumber startDay, DayNumber middleDay,
                         double cosI, OrbitTerms& o) {
  const double P = (middleDay - startDay) * e.pRate * 24.0 + e.p - o.xi;
  o.perigeeArgument = P;

  const double sinHalfI = std::sin(o.I / 2.0);
  const double cosHalfI = std::cos(o.I / 2.0);
  const double Rn = std::sin(2.0 * P) * Squared(sinHalfI) * 6.0;
  const double Rd = Squared(cosHalfI) - std::cos(2.0 * P) * Squared(sinHalfI) * 6.0;
  o.R = FullCircleAtan(Rn, Rd);
  const double t = sinHalfI / cosHalfI;
  o.invRa = std::sqrt(1.0 - 12.0 * Squared(t) * std::cos(2.0 * P) + 36.0 * Squared(Squared(t)));

  const double m = cosI / Squared(cosHalfI);
  o.invQa = std::sqrt(0.25 + 1.5 * std::cos(2.0 * P) * m + 2.25 * Squared(m));
  const double Qn = std::sin(2.0 * P);
  const double Qd = std::cos(2.0 * P) + 3.0 * m;
  o.qu = FullCircleAtan(Qn, Qd);
}

}  // namespace

OrbitTerms ComputeOrbitTerms(const AstroElements& elements, DayNumber startDay,
                             DayNumber middleDay) {
  OrbitTerms orbit;
  const Intersection intersection = ComputeIntersection(elements, orbit);
  ComputeLunisolarTerms(elements, intersection.sinNU, intersection.cosNU, orbit);
  ComputePerigeeTerms(elements, startDay, middleDay, intersection.cosI, orbit);
  return orbit;
}

}  // namespace tide
