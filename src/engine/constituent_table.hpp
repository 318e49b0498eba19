#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/constituent_count.hpp"
#include "engine/curve_kind.hpp"

namespace tide {

// The six astronomical angles of Doodson's numbers, in their order: the hour
// angle of the mean sun T, the mean longitudes s, h, p, N and p1.
inline constexpr std::size_t DoodsonAngleCount = 6;

// One row of a constituent table.
struct ConstituentRow {
  std::string_view name;  // the constituent's own spelling
  double speed = 0;       // radians per hour
  double v0u = 0;         // V0+u, radians, in [0, 2*pi)
  // V0+u minus the epoch, radians: the case's not reduced (its
  // kernel adds speed times hours and reduces the sum), the general model's
  // reduced to [0, 2 pi).
  double phase = 0;
  double f = 0;   // node factor
  double fH = 0;  // node factor times amplitude, station units
  // For the general kernel (EvaluateHarmonic), which turns the phase by each
  // angle's turning unit raised to the row's Doodson numbers: the cosine and
  // sine of the phase, and the powers as indexes into its table of powers
  // (angle times the power range, negative powers included).
  double cosinePhase = 1;
  double sinePhase = 0;
  std::array<std::uint8_t, DoodsonAngleCount> powerIndex{};
  std::uint8_t powerCount = 0;
};

// Everything a kernel needs to predict a station: the rows, and the station's
// kind and mean level, which travel with them so that a prediction needs
// nothing else. The case's table (BuildCaseTable) has the 37 rows in
// their order, zero amplitudes included (Row(k) is constituent k), for the
// case kernel (EvaluatePrediction); the general model's
// (BuildHarmonicTable) the published constants it knows, zero amplitudes left
// out, with the angles' rates, for the general kernel (EvaluateHarmonic).
struct ConstituentTable {
  std::vector<ConstituentRow> rows;
  double amplitudeSum = 0;  // sum of fH (its square root for square-root currents)
  CurveKind kind = CurveKind::Heights;
  double z0 = 0;
  // The rates of the six angles (radians per hour), and the largest multiplier
  // of each that a row takes, positive or negative (0: the angle is not used).
  std::array<double, DoodsonAngleCount> angleRates{};
  std::array<int, DoodsonAngleCount> largestMultiplier{};

  // Constituent k (1 to 37) of the case's table.
  const ConstituentRow& Row(int k) const { return rows[static_cast<std::size_t>(k - 1)]; }
  ConstituentRow& Row(int k) { return rows[static_cast<std::size_t>(k - 1)]; }
};

// The value a kernel gives for its sum of the rows: z0 added, after the signed
// square root for square-root currents (whose rate and acceleration stay those
// of the sum, which changes sign where the value turns).
inline double ValueOfSum(const ConstituentTable& table, double sum) {
  if (table.kind == CurveKind::SquareRootCurrents)
    sum = sum > 0 ? std::sqrt(sum) : (sum < 0 ? -std::sqrt(-sum) : 0.0);
  return sum + table.z0;
}

// The table's amplitude sum from the sum of its fH: for square-root currents
// its root, which the kernel's signed square root keeps predictions within
// (only negative amplitudes can make the sum negative).
inline double AmplitudeSumOf(CurveKind kind, double sum) {
  if (kind == CurveKind::SquareRootCurrents) return sum > 0 ? std::sqrt(sum) : 0.0;
  return sum;
}

// The case's table before its rows are filled: the 37 rows, zero.
inline ConstituentTable CaseTableOfZeros() {
  ConstituentTable table;
  table.rows.resize(ConstituentCount);
  return table;
}

}  // namespace tide
