#include "astro/standard_constituents.hpp"

#include <cmath>
#include <cstdlib>

#include "astro/angles.hpp"
#include "astro/astro_elements.hpp"
#include "astro/orbit_terms.hpp"
#include "calendar/civil_date.hpp"
#include "core/squared.hpp"

namespace tide {

namespace {

constexpr const BasicConstituent& FindBasic(std::string_view name) {
  for (const BasicConstituent& basic : BasicConstituents)
    if (basic.name == name) return basic;
  // Reached only by a component name missing from the basic table, which stops
  // the compilation of the constant table below.
  throw "component is not a basic constituent";
}

constexpr Doodson Plus(Doodson a, const Doodson& b, int times) {
  a.T += times * b.T;
  a.s += times * b.s;
  a.h += times * b.h;
  a.p += times * b.p;
  a.N += times * b.N;
  a.p1 += times * b.p1;
  return a;
}

constexpr std::array<StandardConstituent, StandardConstituentCount> Table = [] {
  std::array<StandardConstituent, StandardConstituentCount> table{};
  std::size_t n = 0;
  for (const BasicConstituent& basic : BasicConstituents) {
    StandardConstituent& c = table[n++];
    c.name = basic.name;
    c.doodson = basic.doodson;
    c.quarterTurns = basic.quarterTurns;
    c.nodal[0] = {basic.rule, 1};
    c.nodalCount = 1;
  }
  for (const CompoundConstituent& compound : CompoundConstituents) {
    StandardConstituent& c = table[n++];
    c.name = compound.name;
    c.compound = true;
    for (const ComponentTerm& term : compound.components) {
      if (term.times == 0) break;
      const BasicConstituent& basic = FindBasic(term.name);
      c.doodson = Plus(c.doodson, basic.doodson, term.times);
      c.quarterTurns += term.times * basic.quarterTurns;
      c.nodal[static_cast<std::size_t>(c.nodalCount++)] = {basic.rule, term.times};
    }
  }
  return table;
}();

constexpr std::size_t LongestName = 16;

// Upper case, without blanks and parentheses; empty when too long to be a name.
std::string_view NormalName(std::string_view name, std::array<char, LongestName>& buffer) {
  std::size_t length = 0;
  for (const char ch : name) {
    if (ch == ' ' || ch == '(' || ch == ')') continue;
    if (length == LongestName) return {};
    buffer[length++] = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
  }
  return {buffer.data(), length};
}

// Schureman's node factors of the basic lunar terms, each a function of I over
// its mean value over the nodal cycle (his formulas 73 to 78, and 149 for M3).
double FactorMm(double I) {
  return (2.0 / 3.0 - Squared(std::sin(I))) / 0.5021;  // formula 73
}
double FactorMf(double I) {
  return Squared(std::sin(I)) / 0.1578;  // formula 74
}
double FactorO1(double I) {
  return std::sin(I) * Squared(std::cos(I / 2)) / 0.3800;  // formula 75
}
double FactorJ1(double I) {
  return std::sin(2 * I) / 0.7214;  // formula 76
}
double FactorOO1(double I) {
  return std::sin(I) * Squared(std::sin(I / 2)) / 0.0164;  // formula 77
}
double FactorM2(double I) {
  return Squared(Squared(std::cos(I / 2))) / 0.9154;  // formula 78
}
double FactorM3(double I) {
  return std::pow(std::cos(I / 2), 6) / 0.8758;  // formula 149
}

// K1 and K2 are lunar and solar terms together: f from formulas 227 and 235, the
// angles nu' and 2 nu'' from formulas 224 and 232.
NodalCorrection K1Correction(const StandardAstronomy& a) {
  const double sin2I = std::sin(2 * a.I);
  const double f = std::sqrt(0.8965 * Squared(sin2I) + 0.6001 * sin2I * std::cos(a.nu) + 0.1006);
  const double nuPrime = std::atan2(sin2I * std::sin(a.nu), sin2I * std::cos(a.nu) + 0.3347);
  return {f, -nuPrime};
}

NodalCorrection K2Correction(const StandardAstronomy& a) {
  const double sin2 = Squared(std::sin(a.I));
  const double f = std::sqrt(19.0444 * Squared(sin2) + 2.7702 * sin2 * std::cos(2 * a.nu) + 0.0981);
  const double twoNuSecond =
      std::atan2(sin2 * std::sin(2 * a.nu), sin2 * std::cos(2 * a.nu) + 0.0727);
  return {f, -twoNuSecond};
}

// L2 (formula 215): the M2 factor times 1/Ra (formula 213); u = 2 xi - 2 nu - R,
// with R from formula 214.
NodalCorrection L2Correction(const StandardAstronomy& a) {
  const double t = std::tan(a.I / 2);
  const double cos2P = std::cos(2 * a.P);
  const double inverseRa = std::sqrt(1 - 12 * Squared(t) * cos2P + 36 * Squared(Squared(t)));
  const double R = std::atan2(std::sin(2 * a.P), 1.0 / (6 * Squared(t)) - cos2P);
  return {FactorM2(a.I) * inverseRa, 2 * a.xi - 2 * a.nu - R};
}

// M1 (formula 206): the O1 factor times 1/Qa = (2.310 + 1.435 cos 2P)^(1/2)
// (formula 197), tan Q = 0.483 tan P with Q in P's quadrant. The Doodson
// numbers hold p for the published speed, so V0 holds p at the argument
// instant: Schureman's argument T - s + h - 90 + xi - nu + Q takes it out
// again in u; the perigee-in-argument form keeps it and takes P = p - xi of
// the nodal instant out of Q instead.
NodalCorrection M1Correction(const StandardAstronomy& a, M1Argument form) {
  const double inverseQa = std::sqrt(2.310 + 1.435 * std::cos(2 * a.P));
  const double Q = std::atan2(0.483 * std::sin(a.P), std::cos(a.P));
  const double f = FactorO1(a.I) * inverseQa;
  if (form == M1Argument::Schureman) return {f, a.xi - a.nu + Q - a.p};
  return {f, Q - a.P - a.nu};
}

double RadiansPerHour(double degreesPerDay) {
  return degreesPerDay * DegreesToRadians / 24.0;
}

// The node's longitude and rate at a day (the polynomial of its element).
void NodeAt(DayNumber day, double& N, double& NRate) {
  const ElementPolynomial& c = ElementCoefficients[5];
  const double D = day - ElementEpoch;
  N = ReduceDegrees(c[1] + D * (c[2] + D * (c[3] + D * c[4]))) * DegreesToRadians;
  NRate = RadiansPerHour(c[2] + D * (2 * c[3] + D * 3 * c[4]));
}

}  // namespace

std::span<const StandardConstituent> StandardConstituents() {
  return Table;
}

const StandardConstituent* FindStandardConstituent(std::string_view name) {
  std::array<char, LongestName> buffer{};
  std::string_view normal = NormalName(name, buffer);
  if (normal.empty()) return nullptr;
  for (const ConstituentAlias& alias : ConstituentAliases)
    if (alias.alias == normal) normal = alias.name;
  for (const StandardConstituent& c : Table)
    if (c.name == normal) return &c;
  return nullptr;
}

DayNumber YearStartDay(int year) {
  return DayNumberOf(CivilDate{year, 1, 1});
}

DayNumber YearMiddleDay(int year) {
  return DayNumberOf(CivilDate{year, 7, 1});
}

StandardAstronomy ComputeStandardAstronomy(DayNumber argumentDay, DayNumber nodalDay) {
  // The program's element polynomials and lunar-orbit terms are the classical
  // ones (Schureman's Table 1 and his relations for I, nu and xi); the perigee is
  // carried to the nodal instant there.
  const AstroElements e = ComputeAstroElements(argumentDay, nodalDay);
  const OrbitTerms o = ComputeOrbitTerms(e, argumentDay, nodalDay);
  StandardAstronomy a;
  a.T = Pi;  // the hour angle of the mean sun at 00:00
  a.TRate = 15.0 * DegreesToRadians;
  a.s = e.s;
  a.h = e.h;
  a.p = e.p;
  a.p1 = e.p1;
  a.sRate = e.sRate;
  a.hRate = e.hRate;
  a.pRate = e.pRate;
  a.p1Rate = e.p1Rate;
  NodeAt(argumentDay, a.N, a.NRate);
  a.I = o.I;
  a.nu = o.nu;
  a.xi = o.xi;
  a.P = o.perigeeArgument;
  return a;
}

StandardAstronomy ComputeStandardAstronomy(int year) {
  return ComputeStandardAstronomy(YearStartDay(year), YearMiddleDay(year));
}

NodalCorrection ComputeNodalCorrection(NodalRule rule, const StandardAstronomy& a, M1Argument m1) {
  switch (rule) {
    case NodalRule::Solar:
      return {1, 0};
    case NodalRule::Mm:
      return {FactorMm(a.I), 0};
    case NodalRule::Mf:
      return {FactorMf(a.I), -2 * a.xi};
    case NodalRule::O1:
      return {FactorO1(a.I), 2 * a.xi - a.nu};
    case NodalRule::J1:
      return {FactorJ1(a.I), -a.nu};
    case NodalRule::OO1:
      return {FactorOO1(a.I), -2 * a.xi - a.nu};
    case NodalRule::M2:
      return {FactorM2(a.I), 2 * a.xi - 2 * a.nu};
    case NodalRule::M3:
      return {FactorM3(a.I), 3 * a.xi - 3 * a.nu};
    case NodalRule::K1:
      return K1Correction(a);
    case NodalRule::K2:
      return K2Correction(a);
    case NodalRule::M1:
      return M1Correction(a, m1);
    case NodalRule::L2:
      return L2Correction(a);
  }
  return {1, 0};
}

ConstituentYearValues ComputeConstituentYearValues(const StandardConstituent& c,
                                                   const StandardAstronomy& a, M1Argument m1) {
  const Doodson& d = c.doodson;
  ConstituentYearValues values;
  values.speed = d.T * a.TRate + d.s * a.sRate + d.h * a.hRate + d.p * a.pRate + d.N * a.NRate +
                 d.p1 * a.p1Rate;
  values.v0 = d.T * a.T + d.s * a.s + d.h * a.h + d.p * a.p + d.N * a.N + d.p1 * a.p1 +
              c.quarterTurns * Pi * 0.5;
  values.nodal = {1, 0};
  for (int k = 0; k < c.nodalCount; ++k) {
    const NodalTerm& term = c.nodal[static_cast<std::size_t>(k)];
    const NodalCorrection one = ComputeNodalCorrection(term.rule, a, m1);
    values.nodal.f *= std::pow(one.f, std::abs(term.times));
    values.nodal.u += term.times * one.u;
  }
  return values;
}

}  // namespace tide
