/*
 * Computes the node factors of a case in two stages. Base factors come first, from w, i and the
 * orbit terms, so the orbit terms must already be computed from the same elements. A single pass
 * down the rule table then turns them into one factor per constituent, with compound rows built
 * from factors stored earlier in that pass.
 */
#include "astro/node_factors.hpp"

#include <cmath>

#include "astro/node_factor_table.hpp"
#include "core/squared.hpp"

namespace tide {

namespace {

// The eight factors of their own: a term in the case's I over its mean value over the
// nodal cycle, which depends only on w and i (K1 and K2: lunar plus solar parts).
struct BaseFactors {
  double fM2, fO1, fOO1, fJ1, fMm, fMf, fK1, fK2;
};

BaseFactors ComputeBaseFactors(const AstroElements& e, const OrbitTerms& o) {
  const double w = e.w;
  const double i = e.i;
  const double I = o.I;
  // About 0.988 for i = 5.145 degrees; the means of J1 and Mm share it, as do k1Mean and k2Mean in
  // the orbit terms.
  const double meanInclination = 1.0 - 1.5 * Squared(std::sin(i));
  const double twoThirds = 2.0 / 3.0;

  BaseFactors b;
  b.fM2 = std::pow(std::cos(I / 2.0) / (std::cos(i / 2.0) * std::cos(w / 2.0)), 4.0);
  // Division and product run left to right, so sinI multiplies the quotient; sin(w) must not be
  // zero.
  b.fO1 = Squared(std::cos(I / 2.0) / (Squared(std::cos(i / 2.0)) * std::cos(w / 2.0))) /
          std::sin(w) * o.sinI;
  b.fOO1 = Squared(std::sin(I / 2.0) / (Squared(std::cos(i / 2.0)) * std::sin(w / 2.0))) /
           std::sin(w) * o.sinI;
  b.fJ1 = std::sin(2.0 * I) / (meanInclination * std::sin(2.0 * w));
  b.fMm = (twoThirds - Squared(o.sinI)) / (meanInclination * (twoThirds - Squared(std::sin(w))));
  b.fMf = Squared(o.sinI) / Squared(std::sin(w) * Squared(std::cos(i / 2.0)));
  b.fK1 = o.k1Factor / o.k1Mean;
  b.fK2 = o.k2Factor / o.k2Mean;
  return b;
}

double SourceValue(NodeFactorSource source, const BaseFactors& b) {
  switch (source) {
    case NodeFactorSource::M2:
      return b.fM2;
    case NodeFactorSource::O1:
      return b.fO1;
    case NodeFactorSource::OO1:
      return b.fOO1;
    case NodeFactorSource::J1:
      return b.fJ1;
    case NodeFactorSource::Mm:
      return b.fMm;
    case NodeFactorSource::Mf:
      return b.fMf;
    case NodeFactorSource::K1:
      return b.fK1;
    case NodeFactorSource::K2:
      return b.fK2;
    case NodeFactorSource::One:
    // Row gets a placeholder 1.0 here, which ApplyRule replaces with the earlier row's factor.
    case NodeFactorSource::Row:
      break;
  }
  return 1.0;
}

double ApplyRule(const NodeFactorRule& rule, const BaseFactors& b, const OrbitTerms& o,
                 const PerConstituent<double>& factors) {
  double f = SourceValue(rule.source, b);
  if (rule.source == NodeFactorSource::Row) {
    const double earlier = factors[rule.row];
    f = rule.power == 1.0 ? earlier : std::pow(earlier, rule.power);
  }
  // Row 0 means no second factor, as rows count from 1. For (2MK)3, f[1] squared is multiplied by
  // f[4].
  if (rule.timesRow != 0) f = f * factors[rule.timesRow];
  if (rule.scale == NodeFactorScale::InvQa) f = f * o.invQa;
  if (rule.scale == NodeFactorScale::InvRa) f = f * o.invRa;
  return f;
}

}  // namespace

PerConstituent<double> ComputeNodeFactors(const AstroElements& elements, const OrbitTerms& orbit) {
  const BaseFactors base = ComputeBaseFactors(elements, orbit);
  PerConstituent<double> factors;
  // Ascending order matters: a rule may name only rows above its own, since later ones still hold
  // zero.
  for (int k = 1; k <= ConstituentCount; ++k)
    factors[k] = ApplyRule(NodeFactorRules[k], base, orbit, factors);
  return factors;
}

}  // namespace tide
