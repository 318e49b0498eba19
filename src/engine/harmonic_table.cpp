/*
 * Turns a station's published constants into one year's rows, and sums those rows at a given hour.
 * The builder stores each row's phase as a cosine and sine, and its Doodson numbers as indexes
 * into a table of powers; the evaluator fills that table for the hour and multiplies the indexed
 * entries onto the phase. Both must lay the table out alike, and the largest multipliers the
 * builder records decide which entries the evaluator fills.
 */
#include "engine/harmonic_table.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "astro/angles.hpp"

namespace tide {

namespace {

// With L = 12 an angle takes 25 entries and the six angles 150, which fits the byte.
constexpr int PowerRange = 2 * LargestDoodsonMultiplier + 1;  // -L..L
constexpr std::size_t PowerCount = DoodsonAngleCount * PowerRange;
static_assert(PowerCount <= 256, "power indexes are held in a byte");

struct Turn {
  double cosine;
  double sine;
};

// The product of two unit complex numbers, which adds their angles without another sine or cosine.
Turn Times(Turn a, Turn b) {
  return {a.cosine * b.cosine - a.sine * b.sine, a.cosine * b.sine + a.sine * b.cosine};
}

std::array<int, DoodsonAngleCount> Multipliers(const Doodson& d) {
  return {d.T, d.s, d.h, d.p, d.N, d.p1};
}

// Fills the row's power indexes from its Doodson numbers and widens the table's
// largest multipliers to take them.
void IndexPowers(const Doodson& doodson, ConstituentRow& row, ConstituentTable& table) {
  const std::array<int, DoodsonAngleCount> multipliers = Multipliers(doodson);
  for (std::size_t angle = 0; angle < DoodsonAngleCount; ++angle) {
    const int d = multipliers[angle];
    if (d == 0) continue;
    if (d < -LargestDoodsonMultiplier || d > LargestDoodsonMultiplier)
      throw std::logic_error("a Doodson multiplier beyond the evaluation's powers");
    // Angle 1 with multiplier -2 gives 1 * 25 + (-2 + 12) = 35. Zero multipliers are skipped
    // above, so a row holds at most six indexes.
    row.powerIndex[row.powerCount++] =
        static_cast<std::uint8_t>(angle * PowerRange + (d + LargestDoodsonMultiplier));
    int& largest = table.largestMultiplier[angle];
    largest = std::max(largest, d < 0 ? -d : d);
  }
}

}  // namespace

ConstituentTable BuildHarmonicTable(std::span<const HarmonicConstant> constants, int year,
                                    CurveKind kind, double z0, M1Argument m1) {
  const StandardAstronomy astronomy = ComputeStandardAstronomy(year);
  ConstituentTable table;
  table.kind = kind;
  table.z0 = z0;
  table.angleRates = {astronomy.TRate, astronomy.sRate, astronomy.hRate,
                      astronomy.pRate, astronomy.NRate, astronomy.p1Rate};
  std::vector<const StandardConstituent*> seen;
  double sum = 0;
  for (const HarmonicConstant& constant : constants) {
    const StandardConstituent* c = FindStandardConstituent(constant.name);
    if (c == nullptr)
      throw HarmonicConstantError("UNKNOWN CONSTITUENT " + std::string(constant.name),
                                  constant.name);
    // Compares the constituents found rather than the spellings given, so two names that lead to
    // one entry count as a repeat.
    for (const StandardConstituent* earlier : seen)
      if (earlier == c)
        throw HarmonicConstantError("CONSTITUENT GIVEN TWICE " + std::string(constant.name),
                                    constant.name);
    seen.push_back(c);
    const ConstituentYearValues values = ComputeConstituentYearValues(*c, astronomy, m1);
    ConstituentRow row;
    row.name = c->name;
    row.speed = values.speed;
    row.v0u = ReduceRadians(values.v0 + values.nodal.u);
    row.f = values.nodal.f;
    row.fH = constant.amplitude * values.nodal.f;
    row.phase =
        ReduceRadians(values.v0 + values.nodal.u - constant.phaseDegrees * DegreesToRadians);
    row.cosinePhase = std::cos(row.phase);
    row.sinePhase = std::sin(row.phase);
    sum = row.fH + sum;
    // Left out only after the name checks, so a zero amplitude does not hide an unknown or
    // repeated name; leaving before IndexPowers keeps the row from widening the multipliers.
    if (row.fH == 0) continue;
    IndexPowers(c->doodson, row, table);
    table.rows.push_back(row);
  }
  table.amplitudeSum = AmplitudeSumOf(kind, sum);
  return table;
}

Prediction EvaluateHarmonic(const ConstituentTable& table, HoursSinceYearStart t) {
  // The powers of each angle's turning unit at t, from its one sine and cosine
  // by repeated products (a power of ten loses about ten units in the last
  // place, far below a millimetre); a negative power is the conjugate.
  std::array<Turn, PowerCount> powers;
  // The array starts uninitialised. Entries of an unused angle, or beyond its largest multiplier,
  // stay unset, which holds because no row of the table indexes them.
  for (std::size_t angle = 0; angle < DoodsonAngleCount; ++angle) {
    const int largest = table.largestMultiplier[angle];
    if (largest == 0) continue;
    // Points at the middle of the angle's block, so zero[-k] and zero[k] both stay inside it for k
    // up to LargestDoodsonMultiplier.
    Turn* zero = &powers[angle * PowerRange + LargestDoodsonMultiplier];
    Turn unit;
    ::sincos(ReduceRadians(table.angleRates[angle] * t), &unit.sine, &unit.cosine);
    zero[0] = {1, 0};
    for (int k = 1; k <= largest; ++k) {
      zero[k] = Times(zero[k - 1], unit);
      zero[-k] = {zero[k].cosine, -zero[k].sine};
    }
  }

  double S = 0;
  double rate = 0;
  double acceleration = 0;
  for (const ConstituentRow& row : table.rows) {
    Turn turn{row.cosinePhase, row.sinePhase};
    // Starting from the phase, each factor adds its multiplier times its angle, so the turn ends
    // at the row's whole angle at t.
    for (std::uint8_t j = 0; j < row.powerCount; ++j) turn = Times(turn, powers[row.powerIndex[j]]);
    const double c = row.fH * turn.cosine;
    S = S + c;
    rate = rate - row.fH * row.speed * turn.sine;
    acceleration = acceleration - row.speed * row.speed * c;
  }
  return {ValueOfSum(table, S), rate, acceleration};
}

}  // namespace tide
