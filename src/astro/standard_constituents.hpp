#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "astro/standard_constituent_table.hpp"
#include "calendar/day_number.hpp"

namespace tide {

// One nodal term of a constituent: its rule, taken `times` times.
struct NodalTerm {
  NodalRule rule = NodalRule::Solar;
  int times = 0;
};

// A constituent of the general model, basic or compound, with its Doodson numbers
// and quarter turns summed and its nodal terms listed (a basic one has one term,
// its own rule once).
struct StandardConstituent {
  std::string_view name;
  Doodson doodson;
  int quarterTurns = 0;
  std::array<NodalTerm, MaximumComponents> nodal{};
  int nodalCount = 0;
  bool compound = false;
};

inline constexpr std::size_t StandardConstituentCount =
    BasicConstituents.size() + CompoundConstituents.size();

// Every constituent the general model knows: the basic ones, then the compound
// ones, in the order of their tables.
std::span<const StandardConstituent> StandardConstituents();

// The constituent of a published name, compared upper case without blanks and
// parentheses, aliases allowed ("Lmbda2", "(MK)3", "eps2"); nullptr for a name
// the model does not know, which the caller refuses.
const StandardConstituent* FindStandardConstituent(std::string_view name);

// The astronomy of one prediction year: the angles (radians) at the argument
// instant (00:00 UTC of 1 January) with their rates (radians per hour), and the
// lunar-orbit terms at the nodal instant (00:00 UTC of 1 July), from which every
// constituent's f and u follow. One set per UTC calendar year, as the official
// tables use.
struct StandardAstronomy {
  double T = 0, s = 0, h = 0, p = 0, N = 0, p1 = 0;
  double TRate = 0, sRate = 0, hRate = 0, pRate = 0, NRate = 0, p1Rate = 0;
  double I = 0;   // obliquity of the lunar orbit to the equator
  double nu = 0;  // right ascension of the intersection
  double xi = 0;  // longitude in the moon's orbit of the intersection
  double P = 0;   // lunar perigee from the intersection, p - xi, at the nodal instant
};

// Day numbers of 00:00 UTC of 1 January and of 1 July of a Gregorian year.
DayNumber YearStartDay(int year);
DayNumber YearMiddleDay(int year);

StandardAstronomy ComputeStandardAstronomy(DayNumber argumentDay, DayNumber nodalDay);
StandardAstronomy ComputeStandardAstronomy(int year);

// A nodal correction: the factor f and the angle u (radians).
struct NodalCorrection {
  double f = 1;
  double u = 0;
};

// The two documented arguments of M1, which differ by the perigee's motion
// from the argument instant to the nodal instant (about 20.3 degrees: p moves
// 0.1114 degrees a day), so the constants of an analysis are right only with
// the form it used. Both have the speed of T - s + h + p and the factor of O1
// times 1/Qa = (2.310 + 1.435 cos 2P)^(1/2) (Schureman's formulas 197 and 206).
enum class M1Argument {
  // Schureman's (formula 206, the argument NOAA predicts its published M1
  // with): V = T - s + h - 90 degrees at the argument instant, without p, and
  // u = xi - nu + Q at the nodal instant, tan Q = 0.483 tan P, Q in P's
  // quadrant: the perigee enters through Q alone, held for the year as the
  // other nodal terms are.
  Schureman,
  // The perigee in V: V = T - s + h + p - 90 degrees at the argument instant,
  // u = -nu + Q - P at the nodal instant (P = p - xi), which follows the
  // dialog's formulas (T - s + h + p - 90 - nu - QU) to a few tenths of a
  // degree.
  PerigeeInArgument,
};

NodalCorrection ComputeNodalCorrection(NodalRule rule, const StandardAstronomy& astronomy,
                                       M1Argument m1);

// A constituent's speed (radians per hour), V0 at the argument instant (radians,
// not reduced) and nodal correction for the year.
struct ConstituentYearValues {
  double speed = 0;
  double v0 = 0;
  NodalCorrection nodal;
};

ConstituentYearValues ComputeConstituentYearValues(const StandardConstituent& constituent,
                                                   const StandardAstronomy& astronomy,
                                                   M1Argument m1);

}  // namespace tide
