#include "catalogue/published_constants.hpp"

#include "astro/angles.hpp"
#include "catalogue/constituent_spellings.hpp"
#include "core/metres_per_foot.hpp"

namespace tide {

double FileAmplitude(double amplitude, AmplitudeUnits units) {
  return units == AmplitudeUnits::Metres ? amplitude / MetresPerFoot : amplitude;
}

double FileEpoch(double phase, PhaseReference reference, double utcOffsetHours, int k) {
  double kappaPrime = phase;
  if (reference == PhaseReference::Greenwich) {
    kappaPrime = phase + ConstituentSpellings[k].speedDegreesPerHour * utcOffsetHours;
  }
  // The program adds the file's epoch to V0+u; a phase lag is subtracted.
  return ReduceDegrees(-kappaPrime) + 0.0;
}

}  // namespace tide
