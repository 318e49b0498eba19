#pragma once

#include "core/constituent_count.hpp"

namespace tide {

// Where a node factor comes from: one of the eight base factors, the solar 1, or
// earlier rows of the table.
enum class NodeFactorSource { One, M2, O1, OO1, J1, Mm, Mf, K1, K2, Row };

// The lunar-orbit amplitude terms that scale the M1 and L2 rows.
enum class NodeFactorScale { None, InvQa, InvRa };

// f = (source, or f[row] to the power) times f[timesRow] (if any) times the scale.
struct NodeFactorRule {
  NodeFactorSource source;
  int row = 0;
  double power = 1;
  int timesRow = 0;
  NodeFactorScale scale = NodeFactorScale::None;
};

// clang-format off
inline constexpr PerConstituent<NodeFactorRule> NodeFactorRules{{{
    {NodeFactorSource::M2},                                  //  1 M2
    {NodeFactorSource::One},                                 //  2 S2
    {NodeFactorSource::Row, 1},                              //  3 N2
    {NodeFactorSource::K1},                                  //  4 K1
    {NodeFactorSource::Row, 1, 2},                           //  5 M4
    {NodeFactorSource::O1},                                  //  6 O1
    {NodeFactorSource::Row, 1, 3},                           //  7 M6
    {NodeFactorSource::Row, 1, 1, 4},                        //  8 (MK)3
    {NodeFactorSource::One},                                 //  9 S4
    {NodeFactorSource::Row, 1, 2},                           // 10 (MN)4
    {NodeFactorSource::Row, 1},                              // 11 Nu2
    {NodeFactorSource::One},                                 // 12 S6
    {NodeFactorSource::Row, 1},                              // 13 Mu2
    {NodeFactorSource::Row, 1},                              // 14 (2N)2
    {NodeFactorSource::OO1},                                 // 15 (OO)1
    {NodeFactorSource::Row, 1},                              // 16 Lmbda2
    {NodeFactorSource::One},                                 // 17 S1
    {NodeFactorSource::Row, 6, 1, 0, NodeFactorScale::InvQa},  // 18 M1
    {NodeFactorSource::J1},                                  // 19 J1
    {NodeFactorSource::Mm},                                  // 20 Mm
    {NodeFactorSource::One},                                 // 21 Ssa
    {NodeFactorSource::One},                                 // 22 Sa
    {NodeFactorSource::Row, 20},                             // 23 MSf takes the Mm factor
    {NodeFactorSource::Mf},                                  // 24 Mf
    {NodeFactorSource::Row, 6},                              // 25 Rho1
    {NodeFactorSource::Row, 6},                              // 26 Q1
    {NodeFactorSource::One},                                 // 27 T2
    {NodeFactorSource::One},                                 // 28 R2
    {NodeFactorSource::Row, 6},                              // 29 (2Q)1
    {NodeFactorSource::One},                                 // 30 P1
    {NodeFactorSource::Row, 1},                              // 31 (2SM)2
    {NodeFactorSource::Row, 1, 1.5},                         // 32 M3
    {NodeFactorSource::Row, 1, 1, 0, NodeFactorScale::InvRa},  // 33 L2
    {NodeFactorSource::Row, 1, 2, 4},                        // 34 (2MK)3
    {NodeFactorSource::K2},                                  // 35 K2
    {NodeFactorSource::Row, 1, 4},                           // 36 M8
    {NodeFactorSource::Row, 1},                              // 37 (MS)4
}}};
// clang-format on

}  // namespace tide
