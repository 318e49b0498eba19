#pragma once

#include <string_view>

#include "core/constituent_count.hpp"

namespace tide {

// One row of the argument table: V0+u = cT T + cs s + ch h + cp p + cp1 p1 + constant + u,
// with u = cXi XI + cNu NU + cNuPrime NU' + cNuDoublePrime NU'' + cQu QU + cR R.
// The constant is held in half turns (90 degrees is 0.5, so that it is pi * 0.5).
struct ConstituentArgument {
  std::string_view name;
  int cT, cs, ch, cp, cp1;
  double constantInPi;
  int cXi, cNu, cNuPrime, cNuDoublePrime, cQu, cR;
};

// The 37 constituents in the order of every per-constituent table.
// clang-format off
inline constexpr PerConstituent<ConstituentArgument> ConstituentArguments{{{
    //  name     T   s   h   p  p1  const  XI  NU  NU' NU'' QU  R
    {"M2",       2, -2,  2,  0,  0,  0.0,   2, -2,  0,  0,  0,  0},
    {"S2",       2,  0,  0,  0,  0,  0.0,   0,  0,  0,  0,  0,  0},
    {"N2",       2, -3,  2,  1,  0,  0.0,   2, -2,  0,  0,  0,  0},
    {"K1",       1,  0,  1,  0,  0, -0.5,   0,  0, -1,  0,  0,  0},
    {"M4",       4, -4,  4,  0,  0,  0.0,   4, -4,  0,  0,  0,  0},
    {"O1",       1, -2,  1,  0,  0,  0.5,   2, -1,  0,  0,  0,  0},
    {"M6",       6, -6,  6,  0,  0,  0.0,   6, -6,  0,  0,  0,  0},
    {"(MK)3",    3, -2,  3,  0,  0, -0.5,   2, -2, -1,  0,  0,  0},
    {"S4",       4,  0,  0,  0,  0,  0.0,   0,  0,  0,  0,  0,  0},
    {"(MN)4",    4, -5,  4,  1,  0,  0.0,   4, -4,  0,  0,  0,  0},
    {"Nu2",      2, -3,  4, -1,  0,  0.0,   2, -2,  0,  0,  0,  0},
    {"S6",       6,  0,  0,  0,  0,  0.0,   0,  0,  0,  0,  0,  0},
    {"Mu2",      2, -4,  4,  0,  0,  0.0,   2, -2,  0,  0,  0,  0},
    {"(2N)2",    2, -4,  2,  2,  0,  0.0,   2, -2,  0,  0,  0,  0},
    {"(OO)1",    1,  2,  1,  0,  0, -0.5,  -2, -1,  0,  0,  0,  0},
    {"Lmbda2",   2, -1,  0,  1,  0,  1.0,   2, -2,  0,  0,  0,  0},
    {"S1",       1,  0,  0,  0,  0,  0.0,   0,  0,  0,  0,  0,  0},
    {"M1",       1, -1,  1,  1,  0, -0.5,   0, -1,  0,  0, -1,  0},
    {"J1",       1,  1,  1, -1,  0, -0.5,   0, -1,  0,  0,  0,  0},
    {"Mm",       0,  1,  0, -1,  0,  0.0,   0,  0,  0,  0,  0,  0},
    {"Ssa",      0,  0,  2,  0,  0,  0.0,   0,  0,  0,  0,  0,  0},
    {"Sa",       0,  0,  1,  0,  0,  0.0,   0,  0,  0,  0,  0,  0},
    {"MSf",      0,  2, -2,  0,  0,  0.0,   0,  0,  0,  0,  0,  0},
    {"Mf",       0,  2,  0,  0,  0,  0.0,  -2,  0,  0,  0,  0,  0},
    {"Rho1",     1, -3,  3, -1,  0,  0.5,   2, -1,  0,  0,  0,  0},
    {"Q1",       1, -3,  1,  1,  0,  0.5,   2, -1,  0,  0,  0,  0},
    {"T2",       2,  0, -1,  0,  1,  0.0,   0,  0,  0,  0,  0,  0},
    {"R2",       2,  0,  1,  0, -1,  1.0,   0,  0,  0,  0,  0,  0},
    {"(2Q)1",    1, -4,  1,  2,  0,  0.5,   2, -1,  0,  0,  0,  0},
    {"P1",       1,  0, -1,  0,  0,  0.5,   0,  0,  0,  0,  0,  0},
    {"(2SM)2",   2,  2, -2,  0,  0,  0.0,  -2,  2,  0,  0,  0,  0},
    {"M3",       3, -3,  3,  0,  0,  0.0,   3, -3,  0,  0,  0,  0},
    {"L2",       2, -1,  2, -1,  0,  1.0,   2, -2,  0,  0,  0, -1},
    {"(2MK)3",   3, -4,  3,  0,  0,  0.5,   4, -4,  1,  0,  0,  0},
    // NU'' is held halved, so K2 takes it twice.
    {"K2",       2,  0,  2,  0,  0,  0.0,   0,  0,  0, -2,  0,  0},
    {"M8",       8, -8,  8,  0,  0,  0.0,   8, -8,  0,  0,  0,  0},
    {"(MS)4",    4, -2,  2,  0,  0,  0.0,   2, -2,  0,  0,  0,  0},
}}};
// clang-format on

}  // namespace tide
