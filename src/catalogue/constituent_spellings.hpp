#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/constituent_count.hpp"

namespace tide {

// How published tables write a constituent, and its speed as the argument
// table gives it (degrees per hour, rounded to 6 decimals), which turns a
// Greenwich phase into a local one.
struct ConstituentSpelling {
  double speedDegreesPerHour;
  std::array<std::string_view, 4> spellings;  // compared after NormaliseSpelling
};

// Row k is constituent k of the program's table.
// clang-format off
inline constexpr PerConstituent<ConstituentSpelling> ConstituentSpellings{{{
    {28.984104, {"M2"}},
    {30.000000, {"S2"}},
    {28.439730, {"N2"}},
    {15.041069, {"K1"}},
    {57.968208, {"M4"}},
    {13.943036, {"O1"}},
    {86.952313, {"M6"}},
    {44.025173, {"MK3"}},
    {60.000000, {"S4"}},
    {57.423834, {"MN4"}},
    {28.512583, {"NU2"}},
    {90.000000, {"S6"}},
    {27.968208, {"MU2"}},
    {27.895355, {"2N2"}},
    {16.139102, {"OO1"}},
    {29.455625, {"LMBDA2", "LAMBDA2", "LAM2", "LDA2"}},
    {15.000000, {"S1"}},
    {14.496694, {"M1"}},
    {15.585443, {"J1"}},
    {0.544375,  {"MM"}},
    {0.082137,  {"SSA"}},
    {0.041069,  {"SA"}},
    {1.015896,  {"MSF"}},
    {1.098033,  {"MF"}},
    {13.471515, {"RHO1", "RHO"}},
    {13.398661, {"Q1"}},
    {29.958933, {"T2"}},
    {30.041067, {"R2"}},
    {12.854286, {"2Q1"}},
    {14.958931, {"P1"}},
    {31.015896, {"2SM2"}},
    {43.476156, {"M3"}},
    {29.528479, {"L2"}},
    {42.927140, {"2MK3"}},
    {30.082137, {"K2"}},
    {115.936417, {"M8"}},
    {58.984104, {"MS4"}},
}}};
// clang-format on

// Upper case, without blanks and parentheses: "(MK)3" and "mk3" both give "MK3".
std::string NormaliseSpelling(std::string_view published);

// The program's number (1 to 37) of a published constituent name, if it uses it.
std::optional<int> FindConstituent(std::string_view published);

}  // namespace tide
