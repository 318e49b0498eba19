#include "engine/kernel.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "astro/angles.hpp"

namespace tide {

namespace {

// One sincos per constituent: the C library computes the sine and the cosine of
// an argument in one pass, with the same bits as its sin and cos (the kernel's
// tests check it against separate sin and cos calls).
//
// The sincos calls go group by group, each group an eighth of a turn: the
// library picks its method by the argument's range and octant, so arguments
// taken in table order keep its branches mispredicted, and arguments of one
// octant after another do not (bench/README.md has the measurements). Every
// sine and cosine depends on its own argument only, and the sums still run in
// table order, so the results are bit for bit those of one pass.
constexpr std::size_t AngleGroups = 8;

// The rows the kernel takes: the case's 37 (a longer table is the
// general model's, whose kernel is EvaluateHarmonic).
std::size_t RowCount(const ConstituentTable& table) {
  if (table.rows.size() > ConstituentCount)
    throw std::logic_error("the case kernel takes at most the 37 constituents");
  return table.rows.size();
}

// The reduction may round to exactly 2 pi (or a hair below 0): clamp to the end groups.
std::size_t AngleGroup(double a) {
  const double sector = a * (static_cast<double>(AngleGroups) / TwoPi);
  if (!(sector > 0)) return 0;
  // Compared before the conversion: a huge time reduces to a huge angle, which
  // does not fit in a size_t.
  if (sector >= static_cast<double>(AngleGroups)) return AngleGroups - 1;
  return static_cast<std::size_t>(sector);
}

// Calls take(n, angle) for every row with an amplitude, group by group.
template <typename Take>
void ForEachAngleByGroup(const ConstituentTable& table, HoursSinceStart t, Take take) {
  std::array<double, ConstituentCount> angle;
  // Row numbers (at most 37) by group, in table order within a group.
  std::array<std::array<std::uint8_t, ConstituentCount>, AngleGroups> members;
  std::array<std::uint8_t, AngleGroups> memberCount{};
  for (std::size_t n = 0; n < RowCount(table); ++n) {
    const ConstituentRow& row = table.rows[n];
    if (row.fH == 0) continue;  // a zero amplitude costs nothing
    // Reduced first: speed times hours reaches thousands of radians in a long case.
    angle[n] = ReduceRadians(row.speed * t + row.phase);
    const std::size_t group = AngleGroup(angle[n]);
    members[group][memberCount[group]++] = static_cast<std::uint8_t>(n);
  }
  for (std::size_t group = 0; group < AngleGroups; ++group) {
    const std::size_t count = memberCount[group];
    for (std::size_t j = 0; j < count; ++j) {
      const std::size_t n = members[group][j];
      take(n, angle[n]);
    }
  }
}

}  // namespace

Prediction EvaluatePrediction(const ConstituentTable& table, HoursSinceStart t) {
  RowTurns sines;
  return EvaluatePrediction(table, t, sines);
}

// Indexed by row; only rows with an amplitude are filled. The case's
// table has the 37 rows (its kernel takes no more).
Prediction EvaluatePrediction(const ConstituentTable& table, HoursSinceStart t, RowTurns& sines) {
  ForEachAngleByGroup(table, t, [&sines](std::size_t n, double angle) {
    ::sincos(angle, &sines[n].sine, &sines[n].cosine);
  });

  double S = 0;
  double rate = 0;
  double acceleration = 0;
  for (std::size_t n = 0; n < RowCount(table); ++n) {
    const ConstituentRow& row = table.rows[n];
    if (row.fH == 0) continue;
    const double c = row.fH * sines[n].cosine;
    S = S + c;
    rate = rate - row.fH * row.speed * sines[n].sine;
    acceleration = acceleration - row.speed * row.speed * c;
  }
  // Square-root currents: only the value passes through the signed root; its rate and
  // acceleration stay those of the sum, which changes sign where the value turns.
  return {ValueOfSum(table, S), rate, acceleration};
}

double EvaluateValue(const ConstituentTable& table, HoursSinceStart t) {
  std::array<double, ConstituentCount> cosine;
  ForEachAngleByGroup(table, t,
                      [&cosine](std::size_t n, double angle) { cosine[n] = std::cos(angle); });
  double S = 0;
  for (std::size_t n = 0; n < RowCount(table); ++n) {
    const ConstituentRow& row = table.rows[n];
    if (row.fH == 0) continue;
    S = S + row.fH * cosine[n];
  }
  return ValueOfSum(table, S);
}

}  // namespace tide
