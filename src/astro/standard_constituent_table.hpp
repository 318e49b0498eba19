#pragma once

#include <array>
#include <string_view>

namespace tide {

// The general harmonic model's constituents, by the IHO names that tide gauge
// agencies publish (upper case, no parentheses). Independent of the 37 of a
// station data file, whose table (constituent_argument_table.hpp) stays as it is.

// Doodson's multipliers of the hour angle of the mean sun T and the mean
// longitudes of the moon s, the sun h, the lunar perigee p, the lunar node N and
// the solar perigee p1. V = sum of multiplier times angle, plus quarterTurns
// times 90 degrees; the speed is the same sum over the angles' rates.
struct Doodson {
  int T = 0, s = 0, h = 0, p = 0, N = 0, p1 = 0;
};

// Which nodal correction (f, u) a basic constituent takes, after Schureman's
// Manual of Harmonic Analysis and Prediction of Tides (1958), Table 2; the
// formulas and their numbers are in standard_constituents.cpp.
enum class NodalRule { Solar, Mm, Mf, O1, J1, OO1, M2, M3, K1, K2, M1, L2 };

struct BasicConstituent {
  std::string_view name;
  Doodson doodson;
  int quarterTurns = 0;
  NodalRule rule = NodalRule::Solar;
};

// clang-format off
inline constexpr std::array BasicConstituents{
    //                  T   s   h   p   N  p1  quarter turns
    // Long period
    BasicConstituent{"SA",     {0,  0,  1,  0,  0,  0},  0, NodalRule::Solar},
    BasicConstituent{"SSA",    {0,  0,  2,  0,  0,  0},  0, NodalRule::Solar},
    BasicConstituent{"MSM",    {0,  1, -2,  1,  0,  0},  0, NodalRule::Mm},
    BasicConstituent{"MM",     {0,  1,  0, -1,  0,  0},  0, NodalRule::Mm},
    BasicConstituent{"MF",     {0,  2,  0,  0,  0,  0},  0, NodalRule::Mf},
    BasicConstituent{"MTM",    {0,  3,  0, -1,  0,  0},  0, NodalRule::Mf},
    BasicConstituent{"MSQM",   {0,  4, -2,  0,  0,  0},  0, NodalRule::Mf},
    // Diurnal
    BasicConstituent{"2Q1",    {1, -4,  1,  2,  0,  0},  1, NodalRule::O1},
    BasicConstituent{"SIG1",   {1, -4,  3,  0,  0,  0},  1, NodalRule::O1},
    BasicConstituent{"Q1",     {1, -3,  1,  1,  0,  0},  1, NodalRule::O1},
    BasicConstituent{"RHO1",   {1, -3,  3, -1,  0,  0},  1, NodalRule::O1},
    BasicConstituent{"O1",     {1, -2,  1,  0,  0,  0},  1, NodalRule::O1},
    BasicConstituent{"M1",     {1, -1,  1,  1,  0,  0}, -1, NodalRule::M1},
    BasicConstituent{"CHI1",   {1, -1,  3, -1,  0,  0}, -1, NodalRule::J1},
    BasicConstituent{"PI1",    {1,  0, -2,  0,  0,  1},  1, NodalRule::Solar},
    BasicConstituent{"P1",     {1,  0, -1,  0,  0,  0},  1, NodalRule::Solar},
    BasicConstituent{"S1",     {1,  0,  0,  0,  0,  0},  0, NodalRule::Solar},
    BasicConstituent{"K1",     {1,  0,  1,  0,  0,  0}, -1, NodalRule::K1},
    BasicConstituent{"PSI1",   {1,  0,  2,  0,  0, -1}, -1, NodalRule::Solar},
    BasicConstituent{"PHI1",   {1,  0,  3,  0,  0,  0}, -1, NodalRule::Solar},
    BasicConstituent{"THETA1", {1,  1, -1,  1,  0,  0}, -1, NodalRule::J1},
    BasicConstituent{"J1",     {1,  1,  1, -1,  0,  0}, -1, NodalRule::J1},
    BasicConstituent{"SO1",    {1,  2, -1,  0,  0,  0}, -1, NodalRule::J1},
    BasicConstituent{"OO1",    {1,  2,  1,  0,  0,  0}, -1, NodalRule::OO1},
    // Semidiurnal
    BasicConstituent{"EP2",    {2, -5,  4,  1,  0,  0},  0, NodalRule::M2},
    BasicConstituent{"2N2",    {2, -4,  2,  2,  0,  0},  0, NodalRule::M2},
    BasicConstituent{"MU2",    {2, -4,  4,  0,  0,  0},  0, NodalRule::M2},
    BasicConstituent{"N2",     {2, -3,  2,  1,  0,  0},  0, NodalRule::M2},
    BasicConstituent{"NU2",    {2, -3,  4, -1,  0,  0},  0, NodalRule::M2},
    BasicConstituent{"M2",     {2, -2,  2,  0,  0,  0},  0, NodalRule::M2},
    BasicConstituent{"LAM2",   {2, -1,  0,  1,  0,  0},  2, NodalRule::M2},
    BasicConstituent{"L2",     {2, -1,  2, -1,  0,  0},  2, NodalRule::L2},
    BasicConstituent{"T2",     {2,  0, -1,  0,  0,  1},  0, NodalRule::Solar},
    BasicConstituent{"S2",     {2,  0,  0,  0,  0,  0},  0, NodalRule::Solar},
    BasicConstituent{"R2",     {2,  0,  1,  0,  0, -1},  2, NodalRule::Solar},
    BasicConstituent{"K2",     {2,  0,  2,  0,  0,  0},  0, NodalRule::K2},
    // Higher: the lunar overtide M3 has a factor of its own, the solar ones none
    BasicConstituent{"M3",     {3, -3,  3,  0,  0,  0},  0, NodalRule::M3},
    BasicConstituent{"S3",     {3,  0,  0,  0,  0,  0},  0, NodalRule::Solar},
    BasicConstituent{"S4",     {4,  0,  0,  0,  0,  0},  0, NodalRule::Solar},
    BasicConstituent{"S6",     {6,  0,  0,  0,  0,  0},  0, NodalRule::Solar},
};
// clang-format on

// A shallow-water or compound constituent: a sum of basic constituents, each
// taken `times` times (negative: subtracted). Its Doodson numbers and quarter
// turns are the sums of its components', so its speed is the sum of theirs; f is
// the product of the components' f to the power |times|, u the sum of times u.
struct ComponentTerm {
  std::string_view name;
  int times = 0;
};

inline constexpr int MaximumComponents = 3;

struct CompoundConstituent {
  std::string_view name;
  std::array<ComponentTerm, MaximumComponents> components;
};

// clang-format off
inline constexpr std::array CompoundConstituents{
    CompoundConstituent{"MSF",   {{{"S2", 1}, {"M2", -1}}}},
    CompoundConstituent{"NO1",   {{{"N2", 1}, {"O1", -1}}}},
    CompoundConstituent{"OQ2",   {{{"O1", 1}, {"Q1", 1}}}},
    CompoundConstituent{"MNS2",  {{{"M2", 1}, {"N2", 1}, {"S2", -1}}}},
    CompoundConstituent{"MA2",   {{{"M2", 1}, {"SA", -1}}}},
    CompoundConstituent{"MB2",   {{{"M2", 1}, {"SA", 1}}}},
    CompoundConstituent{"MKS2",  {{{"M2", 1}, {"K2", 1}, {"S2", -1}}}},
    CompoundConstituent{"2SM2",  {{{"S2", 2}, {"M2", -1}}}},
    CompoundConstituent{"MSN2",  {{{"M2", 1}, {"S2", 1}, {"N2", -1}}}},
    CompoundConstituent{"MO3",   {{{"M2", 1}, {"O1", 1}}}},
    CompoundConstituent{"2MK3",  {{{"M2", 2}, {"K1", -1}}}},
    CompoundConstituent{"SO3",   {{{"S2", 1}, {"O1", 1}}}},
    CompoundConstituent{"MK3",   {{{"M2", 1}, {"K1", 1}}}},
    CompoundConstituent{"SK3",   {{{"S2", 1}, {"K1", 1}}}},
    CompoundConstituent{"N4",    {{{"N2", 2}}}},
    CompoundConstituent{"MN4",   {{{"M2", 1}, {"N2", 1}}}},
    CompoundConstituent{"M4",    {{{"M2", 2}}}},
    CompoundConstituent{"SN4",   {{{"S2", 1}, {"N2", 1}}}},
    CompoundConstituent{"MS4",   {{{"M2", 1}, {"S2", 1}}}},
    CompoundConstituent{"MK4",   {{{"M2", 1}, {"K2", 1}}}},
    CompoundConstituent{"SK4",   {{{"S2", 1}, {"K2", 1}}}},
    CompoundConstituent{"2MO5",  {{{"M2", 2}, {"O1", 1}}}},
    CompoundConstituent{"2MK5",  {{{"M2", 2}, {"K1", 1}}}},
    CompoundConstituent{"2SK5",  {{{"S2", 2}, {"K1", 1}}}},
    CompoundConstituent{"2MN6",  {{{"M2", 2}, {"N2", 1}}}},
    CompoundConstituent{"M6",    {{{"M2", 3}}}},
    CompoundConstituent{"MSN6",  {{{"M2", 1}, {"S2", 1}, {"N2", 1}}}},
    CompoundConstituent{"2MS6",  {{{"M2", 2}, {"S2", 1}}}},
    CompoundConstituent{"2MK6",  {{{"M2", 2}, {"K2", 1}}}},
    CompoundConstituent{"2SM6",  {{{"S2", 2}, {"M2", 1}}}},
    CompoundConstituent{"MSK6",  {{{"M2", 1}, {"S2", 1}, {"K2", 1}}}},
    CompoundConstituent{"3MK7",  {{{"M2", 3}, {"K1", 1}}}},
    CompoundConstituent{"M8",    {{{"M2", 4}}}},
    CompoundConstituent{"3MS8",  {{{"M2", 3}, {"S2", 1}}}},
    CompoundConstituent{"3MN8",  {{{"M2", 3}, {"N2", 1}}}},
    CompoundConstituent{"2MSN8", {{{"M2", 2}, {"S2", 1}, {"N2", 1}}}},
    CompoundConstituent{"4MS10", {{{"M2", 4}, {"S2", 1}}}},
};
// clang-format on

// Other spellings of the same constituents in the agencies' files and in the
// station data file's names (compared after upper-casing and dropping blanks
// and parentheses).
struct ConstituentAlias {
  std::string_view alias;
  std::string_view name;
};

inline constexpr std::array ConstituentAliases{
    ConstituentAlias{"LAMBDA2", "LAM2"}, ConstituentAlias{"LMBDA2", "LAM2"},
    ConstituentAlias{"LDA2", "LAM2"},    ConstituentAlias{"EPS2", "EP2"},
    ConstituentAlias{"RHO", "RHO1"},     ConstituentAlias{"SIGMA1", "SIG1"},
    ConstituentAlias{"MSQ", "MSQM"},     ConstituentAlias{"MT", "MTM"},
    // TICON's spelling of sigma1; the catalogue's (and the IHO list's) of theta1.
    ConstituentAlias{"SGM", "SIG1"},     ConstituentAlias{"THE1", "THETA1"},
};

}  // namespace tide
