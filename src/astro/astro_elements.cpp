/*
 * Evaluates the cubic element polynomials at two moments of a case: four longitudes with their
 * rates at the start day, and three slower angles without rates at the middle day. The polynomials
 * work in degrees and days throughout, and the conversion to radians and radians per hour comes
 * last, when the result is filled in.
 */
#include "astro/astro_elements.hpp"

#include "astro/angles.hpp"

namespace tide {

namespace {

struct ValueAndRate {
  double value;  // degrees, reduced
  double rate;   // degrees per day
};

// Horner's scheme on the polynomial and, alongside, on D times its derivative.
ValueAndRate EvaluateWithRate(const ElementPolynomial& c, double D) {
  double value = 0;
  double acc = 0;
  for (int k = 4; k >= 1; --k) {
    value = c[k] + value * D;
    // Builds c[2] D + 2 c[3] D^2 + 3 c[4] D^3: the factor k - 1 is the derivative's exponent, and
    // the last pass, where it is 0, only multiplies by D. Dividing by D below therefore leaves the
    // rate.
    acc = (k - 1) * c[k] + acc * D;
  }
  // D never is zero: a day number always ends in .5.
  return {ReduceDegrees(value), acc / D};
}

double Evaluate(const ElementPolynomial& c, double D) {
  double value = 0;
  for (int k = 4; k >= 1; --k) value = c[k] + value * D;
  return ReduceDegrees(value);
}

// For the Moon's 13.1764 degrees per day this gives 0.5490 degrees, or about 0.00958 radians, per
// hour.
double RadiansPerHour(double degreesPerDay) {
  return degreesPerDay * DegreesToRadians / 24.0;
}

}  // namespace

AstroElements ComputeAstroElements(DayNumber startDay, DayNumber middleDay) {
  const double startD = startDay - ElementEpoch;
  const ValueAndRate s = EvaluateWithRate(ElementCoefficients[1], startD);
  const ValueAndRate h = EvaluateWithRate(ElementCoefficients[2], startD);
  const ValueAndRate p = EvaluateWithRate(ElementCoefficients[3], startD);
  const ValueAndRate p1 = EvaluateWithRate(ElementCoefficients[4], startD);

  const double middleD = middleDay - ElementEpoch;
  const double N = Evaluate(ElementCoefficients[5], middleD);
  const double w = Evaluate(ElementCoefficients[6], middleD);
  const double i = Evaluate(ElementCoefficients[7], middleD);

  AstroElements elements;
  elements.s = s.value * DegreesToRadians;
  elements.h = h.value * DegreesToRadians;
  elements.p = p.value * DegreesToRadians;
  elements.p1 = p1.value * DegreesToRadians;
  elements.N = N * DegreesToRadians;
  elements.w = w * DegreesToRadians;
  elements.i = i * DegreesToRadians;
  elements.sRate = RadiansPerHour(s.rate);
  elements.hRate = RadiansPerHour(h.rate);
  elements.pRate = RadiansPerHour(p.rate);
  elements.p1Rate = RadiansPerHour(p1.rate);
  return elements;
}

}  // namespace tide
