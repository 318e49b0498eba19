/*
 * Turns the argument table into a speed and a starting phase for each constituent, weighting the
 * case's angles and their rates with the same row of multipliers. The nodal correction u enters
 * the phase but not the speed, so it stays fixed for the whole case.
 */
#include "astro/constituent_arguments.hpp"

#include "astro/angles.hpp"
#include "astro/constituent_argument_table.hpp"

namespace tide {

namespace {

// Built at compile time with static storage, so the reference that ConstituentNames returns stays
// valid for the whole run.
constexpr PerConstituent<std::string_view> NameTable = [] {
  PerConstituent<std::string_view> names;
  for (int k = 1; k <= ConstituentCount; ++k) names[k] = ConstituentArguments[k].name;
  return names;
}();

// The nodal correction of a row, formed on its own before it joins V0.
double NodalCorrection(const ConstituentArgument& row, const OrbitTerms& orbit) {
  return row.cXi * orbit.xi + row.cNu * orbit.nu + row.cNuPrime * orbit.nuPrime +
         row.cNuDoublePrime * orbit.nuDoublePrime + row.cQu * orbit.qu + row.cR * orbit.R;
}

}  // namespace

const PerConstituent<std::string_view>& ConstituentNames() {
  return NameTable;
}

PerConstituent<ConstituentAngles> ComputeConstituentArguments(const AstroElements& elements,
                                                              const OrbitTerms& orbit) {
  const double rateT = 15.0 * DegreesToRadians;
  // The hour angle of the mean sun at 00:00: always pi.
  const double T = ReduceRadians(12.0 * rateT);

  PerConstituent<ConstituentAngles> angles;
  for (int k = 1; k <= ConstituentCount; ++k) {
    const ConstituentArgument& a = ConstituentArguments[k];
    ConstituentAngles& row = angles[k];
    const double u = NodalCorrection(a, orbit);
    const double v0u = a.cT * T + a.cs * elements.s + a.ch * elements.h + a.cp * elements.p +
                       a.cp1 * elements.p1 + a.constantInPi * Pi + u;
    // M2 as an example, in degrees per hour: 2 * 15 - 2 * 0.54902 + 2 * 0.04107 = 28.9841. The
    // table's constant has no rate and so is left out.
    row.speed = a.cT * rateT + a.cs * elements.sRate + a.ch * elements.hRate +
                a.cp * elements.pRate + a.cp1 * elements.p1Rate;
    row.v0u = ReduceRadians(v0u);
  }
  return angles;
}

}  // namespace tide
