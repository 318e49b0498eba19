#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "astro/standard_constituents.hpp"
#include "engine/constituent_table.hpp"
#include "engine/curve_kind.hpp"
#include "engine/prediction.hpp"

namespace tide {

// Hours since 00:00 UTC of 1 January of the table's year; any value, before the
// year or long after it, evaluates the same year's constants.
using HoursSinceYearStart = double;

// One published constant: the constituent's name, its amplitude in the
// station's units and its Greenwich phase lag (epoch) in degrees, for UTC.
struct HarmonicConstant {
  std::string_view name;
  double amplitude = 0;
  double phaseDegrees = 0;
};

// Every multiplier of the known constituents is within this (4MS10 takes 10 T).
inline constexpr int LargestDoodsonMultiplier = 12;

// A constant whose name the general model does not know (see
// StandardConstituents()), or a name given twice.
class HarmonicConstantError : public std::invalid_argument {
 public:
  HarmonicConstantError(const std::string& what, std::string_view name)
      : std::invalid_argument(what), name_(name) {}
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

// The year's table of a station: speeds, node factors and phases of its
// constants with the year's astronomy (V0 at 00:00 UTC of 1 January, f and u at
// 1 July), M1 by the form of the analysis that gave the constants. Throws
// HarmonicConstantError for an unknown or repeated name ("UNKNOWN CONSTITUENT
// XX9"); the caller turns it into its own message.
ConstituentTable BuildHarmonicTable(std::span<const HarmonicConstant> constants, int year,
                                    CurveKind kind, double z0, M1Argument m1);

// Value, rate per hour and acceleration per hour squared in one pass, the sums
// in row order; square-root currents take the signed square root of the sum
// for the value alone, as the case kernel does. A sine and a cosine for each of the six
// angles, not for each row: every row's turning unit is the product of the
// angles' units raised to its Doodson numbers, so sixty constituents cost little
// more than thirty.
Prediction EvaluateHarmonic(const ConstituentTable& table, HoursSinceYearStart t);

}  // namespace tide
