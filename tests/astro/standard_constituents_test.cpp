#include "astro/standard_constituents.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string_view>

#include "astro/angles.hpp"
#include "calendar/parse_date.hpp"

namespace tide {
namespace {

double Degrees(double radians) {
  return radians / DegreesToRadians;
}

const StandardConstituent& Named(std::string_view name) {
  const StandardConstituent* c = FindStandardConstituent(name);
  EXPECT_NE(c, nullptr) << name;
  return *c;
}

struct PublishedSpeed {
  std::string_view name;
  double degreesPerHour;
};

// Speeds from the IHO list of constituents (as NOAA and TICON publish them).
constexpr PublishedSpeed PublishedSpeeds[] = {
    {"SA", 0.0410686},     {"SSA", 0.0821373},     {"MSM", 0.4715211},   {"MM", 0.5443747},
    {"MSF", 1.0158958},    {"MF", 1.0980331},      {"MTM", 1.6424078},   {"MSQM", 2.1139289},
    {"2Q1", 12.8542862},   {"SIG1", 12.9271398},   {"Q1", 13.3986609},   {"RHO1", 13.4715145},
    {"O1", 13.9430356},    {"M1", 14.4966939},     {"CHI1", 14.5695476}, {"PI1", 14.9178647},
    {"P1", 14.9589314},    {"S1", 15.0},           {"K1", 15.0410686},   {"PSI1", 15.0821353},
    {"PHI1", 15.1232059},  {"THETA1", 15.5125897}, {"J1", 15.5854433},   {"SO1", 16.0569644},
    {"OO1", 16.1391017},   {"OQ2", 27.3416964},    {"EP2", 27.4238337},  {"MNS2", 27.4238337},
    {"2N2", 27.8953548},   {"MU2", 27.9682084},    {"N2", 28.4397295},   {"NU2", 28.5125831},
    {"MA2", 28.9430356},   {"M2", 28.9841042},     {"MB2", 29.0251728},  {"MKS2", 29.0662415},
    {"LAM2", 29.4556253},  {"L2", 29.5284789},     {"T2", 29.9589333},   {"S2", 30.0},
    {"R2", 30.0410667},    {"K2", 30.0821373},     {"MSN2", 30.5443747}, {"2SM2", 31.0158958},
    {"MO3", 42.9271398},   {"2MK3", 42.9271398},   {"M3", 43.4761563},   {"SO3", 43.9430356},
    {"MK3", 44.0251729},   {"SK3", 45.0410686},    {"S3", 45.0},         {"N4", 56.8794590},
    {"MN4", 57.4238337},   {"M4", 57.9682084},     {"SN4", 58.4397295},  {"MS4", 58.9841042},
    {"MK4", 59.0662415},   {"S4", 60.0},           {"SK4", 60.0821373},  {"2MK5", 73.0092770},
    {"2MN6", 86.4079380},  {"M6", 86.9523127},     {"MSN6", 87.4238337}, {"2MS6", 87.9682084},
    {"2MK6", 88.0503457},  {"2SM6", 88.9841042},   {"MSK6", 89.0662415}, {"S6", 90.0},
    {"3MK7", 101.9933813}, {"3MN8", 115.3920422},  {"M8", 115.9364166},  {"2MSN8", 116.4079380},
    {"3MS8", 116.9523127}, {"4MS10", 145.9364166}, {"NO1", 14.4966939},  {"2MO5", 71.9112441},
    {"2SK5", 75.0410686},
};

TEST(StandardConstituents, EveryConstituentRunsAtItsPublishedSpeed) {
  const StandardAstronomy a = ComputeStandardAstronomy(2026);
  for (const PublishedSpeed& published : PublishedSpeeds) {
    const ConstituentYearValues values =
        ComputeConstituentYearValues(Named(published.name), a, M1Argument::Schureman);
    EXPECT_NEAR(Degrees(values.speed), published.degreesPerHour, 2E-6) << published.name;
  }
  // Every constituent of the table has a published speed above.
  EXPECT_EQ(std::size(PublishedSpeeds), StandardConstituentCount);
}

// A compound's speed, V0 and u are its components' summed (times their
// multipliers) and its f their product, for every compound of the table.
TEST(StandardConstituents, ACompoundIsTheSumOfItsComponents) {
  const StandardAstronomy a = ComputeStandardAstronomy(2027);
  for (const CompoundConstituent& compound : CompoundConstituents) {
    const ConstituentYearValues values =
        ComputeConstituentYearValues(Named(compound.name), a, M1Argument::Schureman);
    double speed = 0, v0 = 0, u = 0, f = 1;
    for (const ComponentTerm& term : compound.components) {
      if (term.times == 0) continue;
      const ConstituentYearValues part =
          ComputeConstituentYearValues(Named(term.name), a, M1Argument::Schureman);
      speed += term.times * part.speed;
      v0 += term.times * part.v0;
      u += term.times * part.nodal.u;
      f *= std::pow(part.nodal.f, std::abs(term.times));
    }
    EXPECT_NEAR(values.speed, speed, 1E-12) << compound.name;
    EXPECT_NEAR(values.v0, v0, 1E-9) << compound.name;
    EXPECT_NEAR(values.nodal.u, u, 1E-12) << compound.name;
    EXPECT_NEAR(values.nodal.f, f, 1E-12) << compound.name;
  }
}

TEST(StandardConstituents, NamesAreFoundInThePublishedSpellings) {
  const struct {
    std::string_view published;
    std::string_view name;
  } cases[] = {{"M2", "M2"},        {"m2", "M2"},       {"(MK)3", "MK3"},   {"Lmbda2", "LAM2"},
               {"LAMBDA2", "LAM2"}, {"eps2", "EP2"},    {"M(KS)2", "MKS2"}, {"2ms6", "2MS6"},
               {"MSf", "MSF"},      {"(2SM)2", "2SM2"}, {"Rho1", "RHO1"},   {"(OO)1", "OO1"},
               {"SGM", "SIG1"},     {"THE1", "THETA1"}, {"no1", "NO1"},     {"2MO5", "2MO5"}};
  for (const auto& c : cases) EXPECT_EQ(Named(c.published).name, c.name) << c.published;
}

TEST(StandardConstituents, UnknownNamesAreNotFound) {
  // "S1_KV" and the long run of M2s begin with a known name, so the lookup must match the whole
  // text and not just its start.
  for (std::string_view name : {"", "XX9", "SA_KV", "M 2 X", "M2M2M2M2M2M2M2M2M2", "S1_KV"})
    EXPECT_EQ(FindStandardConstituent(name), nullptr) << name;
}

// Schureman's factors at the extremes of the nodal cycle (N = 0: I = 28.5977
// degrees; N = 180: I = 18.3069), against the values the dialog's formulas give
// there to four decimals: they agree within Schureman's rounding of the means.
TEST(StandardConstituents, NodeFactorsAtTheExtremesOfTheNodalCycle) {
  const struct {
    NodalRule rule;
    double atNodeZero, atNodeHalfTurn, tolerance;
  } cases[] = {{NodalRule::M2, 0.9632, 1.0378, 6E-4},
               {NodalRule::K1, 1.1128, 0.8816, 6E-4},
               {NodalRule::O1, 1.1828, 0.8057, 6E-4},
               {NodalRule::K2, 1.3171, 0.7476, 2E-3},
               {NodalRule::J1, 1.1651, 0.8267, 6E-4},
               {NodalRule::Mm, 0.8714, 1.1312, 6E-4},
               {NodalRule::Mf, 1.4523, 0.6254, 6E-4},
               {NodalRule::OO1, 1.7834, 0.4855, 5E-3},
               {NodalRule::Solar, 1, 1, 0}};
  StandardAstronomy zero;
  zero.I = 28.5977 * DegreesToRadians;
  StandardAstronomy halfTurn;
  halfTurn.I = 18.3069 * DegreesToRadians;
  for (const auto& c : cases) {
    EXPECT_NEAR(ComputeNodalCorrection(c.rule, zero, M1Argument::Schureman).f, c.atNodeZero,
                c.tolerance);
    EXPECT_NEAR(ComputeNodalCorrection(c.rule, halfTurn, M1Argument::Schureman).f, c.atNodeHalfTurn,
                c.tolerance);
    // With nu, xi and P all 0 every u is 0.
    EXPECT_NEAR(ComputeNodalCorrection(c.rule, zero, M1Argument::Schureman).u, 0, 1E-15);
  }
}

// Schureman's u of the lunar terms (Table 2), with xi = 0.1, nu = 0.04 radians;
// K1's and K2's from formulas 224 and 232 with I at its mean, 23.45 degrees.
TEST(StandardConstituents, TheNodalAnglesOfTheBasicTerms) {
  StandardAstronomy a;
  a.I = 23.45 * DegreesToRadians;
  a.xi = 0.1;
  a.nu = 0.04;
  const double sin2I = std::sin(2 * a.I);
  const double sinI2 = std::sin(a.I) * std::sin(a.I);
  const struct {
    NodalRule rule;
    double u;
  } cases[] = {
      {NodalRule::Solar, 0},
      {NodalRule::Mm, 0},
      {NodalRule::Mf, -0.2},
      {NodalRule::O1, 0.16},
      {NodalRule::J1, -0.04},
      {NodalRule::OO1, -0.24},
      {NodalRule::M2, 0.12},
      {NodalRule::M3, 0.18},
      {NodalRule::K1, -std::atan(sin2I * std::sin(0.04) / (sin2I * std::cos(0.04) + 0.3347))},
      {NodalRule::K2, -std::atan(sinI2 * std::sin(0.08) / (sinI2 * std::cos(0.08) + 0.0727))},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(ComputeNodalCorrection(c.rule, a, M1Argument::Schureman).u, c.u, 1E-15)
        << static_cast<int>(c.rule);
}

// M1 and L2 depend on the perigee too: at P = 90 degrees, tan Q = 0.483 tan P puts
// Q at 90 degrees as well; and R = atan(0 / ...) = 0 while 1/Ra = 1 + 12
// tan^2(I/2) + 36 tan^4(I/2) under the root. The perigee p of the argument
// instant is 0.35 radians short of the nodal instant's (P + xi): Schureman's u
// of M1 is xi - nu + Q less that p, the perigee-in-argument form's -nu + Q - P,
// and the two differ by the perigee's motion between the instants.
TEST(StandardConstituents, TheLunarPerigeeTermsOfM1AndL2) {
  StandardAstronomy a;
  a.I = 23.45 * DegreesToRadians;
  a.nu = 0.04;
  a.xi = 0.1;
  a.P = Pi / 2;
  a.p = a.P + a.xi - 0.35;
  const NodalCorrection schureman = ComputeNodalCorrection(NodalRule::M1, a, M1Argument::Schureman);
  const NodalCorrection inArgument =
      ComputeNodalCorrection(NodalRule::M1, a, M1Argument::PerigeeInArgument);
  EXPECT_NEAR(schureman.u, 0.1 - 0.04 + Pi / 2 - a.p, 1E-12);
  EXPECT_NEAR(inArgument.u, -0.04, 1E-12);
  EXPECT_NEAR(schureman.u - inArgument.u, 0.35, 1E-12);
  const double fO1 = std::sin(a.I) * std::pow(std::cos(a.I / 2), 2) / 0.3800;
  EXPECT_NEAR(schureman.f, fO1 * std::sqrt(2.310 - 1.435), 1E-12);
  EXPECT_EQ(inArgument.f, schureman.f);
  const NodalCorrection l2 = ComputeNodalCorrection(NodalRule::L2, a, M1Argument::Schureman);
  const double t2 = std::pow(std::tan(a.I / 2), 2);
  EXPECT_NEAR(l2.u, 2 * 0.1 - 0.08, 1E-12);
  EXPECT_NEAR(l2.f, std::pow(std::cos(a.I / 2), 4) / 0.9154 * std::sqrt(1 + 12 * t2 + 36 * t2 * t2),
              1E-12);
}

// In a real year the two forms of M1 differ by the perigee's motion from 00:00
// UTC of 1 January to 00:00 UTC of 1 July: 181 days at 0.1114 degrees a day,
// 20.16 degrees (182 days, 20.28, in a leap year), Schureman's ahead; nothing
// else differs.
TEST(StandardConstituents, TheFormsOfM1DifferByTheHalfYearsPerigeeMotion) {
  const StandardConstituent& m1 = Named("M1");
  for (const int year : {2022, 2024, 2026, 2027}) {
    const StandardAstronomy a = ComputeStandardAstronomy(year);
    const ConstituentYearValues schureman =
        ComputeConstituentYearValues(m1, a, M1Argument::Schureman);
    const ConstituentYearValues inArgument =
        ComputeConstituentYearValues(m1, a, M1Argument::PerigeeInArgument);
    const double hours = (YearMiddleDay(year) - YearStartDay(year)) * 24;
    EXPECT_NEAR(schureman.nodal.u - inArgument.nodal.u, a.pRate * hours, 1E-9) << year;
    EXPECT_NEAR(Degrees(schureman.nodal.u - inArgument.nodal.u), year == 2024 ? 20.28 : 20.16, 0.01)
        << year;
    EXPECT_EQ(schureman.v0, inArgument.v0);
    EXPECT_EQ(schureman.speed, inArgument.speed);
    EXPECT_EQ(schureman.nodal.f, inArgument.nodal.f);
  }
}

// Both instants are midnights, which fall on half day numbers because Julian days begin at noon.
// The middle is 00:00 of July 1: 181 days after the start in a common year (31 + 28 + 31 + 30 + 31
// + 30), 182 in a leap year.
TEST(StandardConstituents, TheYearsArgumentAndNodalInstants) {
  EXPECT_EQ(YearStartDay(2000), 2451544.5);
  EXPECT_EQ(YearStartDay(2026), 2461041.5);
  EXPECT_EQ(YearMiddleDay(2026), 2461041.5 + 181);
  EXPECT_EQ(YearMiddleDay(2024), YearStartDay(2024) + 182);
  EXPECT_EQ(YearStartDay(1900), 2415020.5);
  // Year 1 is counted in the Gregorian calendar carried backwards, not in the Julian one.
  EXPECT_EQ(YearStartDay(1), 1721425.5);
  char text[16];
  // 1583 is the first full year of the Gregorian calendar. The range takes in century years of
  // both kinds, such as 1700 without a leap day and 2000 with one, and the July date shows whether
  // February had the right length.
  for (int year = 1583; year <= 2600; ++year) {
    std::snprintf(text, sizeof text, "%04d/01/01", year);
    EXPECT_EQ(YearStartDay(year), ParseDate(text).dayNumber) << year;
    std::snprintf(text, sizeof text, "%04d/07/01", year);
    EXPECT_EQ(YearMiddleDay(year), ParseDate(text).dayNumber) << year;
  }
}

}  // namespace
}  // namespace tide
