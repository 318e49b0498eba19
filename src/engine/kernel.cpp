#include "engine/kernel.hpp"

#include <array>
#include <cmath>
#include <cstddef>

#include "astro/angles.hpp"

namespace tide {

namespace {

// The sines and cosines are taken group by group, each group one sixteenth of a turn:
// the math library picks its method by the argument's range, and arguments in table
// order keep its branches mispredicted, which costs about a third of the time. Every
// sine and cosine depends on its own argument only, and the sums still run in table
// order, so the results are bit for bit those of a single pass.
constexpr std::size_t AngleGroups = 16;

// Indexed by constituent number (0 unused); only rows with an amplitude are filled.
using RowValues = std::array<double, ConstituentCount + 1>;

struct RowAngles {
  RowValues sine;
  RowValues cosine;
};

// The reduction may round to exactly 2 pi (or a hair below 0): clamp to the end groups.
std::size_t AngleGroup(double a) {
  const double sector = a * (static_cast<double>(AngleGroups) / TwoPi);
  if (!(sector > 0)) return 0;
  // Compared before the conversion: a huge time reduces to a huge angle, which
  // does not fit in a size_t.
  if (sector >= static_cast<double>(AngleGroups)) return AngleGroups - 1;
  return static_cast<std::size_t>(sector);
}

void ComputeAngles(const ConstituentTable& table, HoursSinceStart t, RowAngles& angles) {
  RowValues a;
  std::array<std::array<int, ConstituentCount>, AngleGroups> members;
  std::array<std::size_t, AngleGroups> memberCount{};
  for (int k = 1; k <= ConstituentCount; ++k) {
    const ConstituentRow& row = table.rows[k];
    if (row.fH == 0) continue;  // a zero amplitude costs nothing
    const auto n = static_cast<std::size_t>(k);
    // Reduced first: speed times hours reaches thousands of radians in a long case.
    a[n] = ReduceRadians(row.speed * t + row.phase);
    const std::size_t group = AngleGroup(a[n]);
    members[group][memberCount[group]++] = k;
  }
  for (std::size_t group = 0; group < AngleGroups; ++group) {
    for (std::size_t j = 0; j < memberCount[group]; ++j) {
      const auto n = static_cast<std::size_t>(members[group][j]);
      angles.sine[n] = std::sin(a[n]);
      angles.cosine[n] = std::cos(a[n]);
    }
  }
}

}  // namespace

Prediction EvaluatePrediction(const ConstituentTable& table, HoursSinceStart t) {
  RowAngles angles;
  ComputeAngles(table, t, angles);

  double S = 0;
  double rate = 0;
  double acceleration = 0;
  for (int k = 1; k <= ConstituentCount; ++k) {
    const ConstituentRow& row = table.rows[k];
    if (row.fH == 0) continue;
    const auto n = static_cast<std::size_t>(k);
    const double c = row.fH * angles.cosine[n];
    S = S + c;
    rate = rate - row.fH * row.speed * angles.sine[n];
    acceleration = acceleration - row.speed * row.speed * c;
  }
  // Square-root currents: only the value passes through the signed root; its rate and
  // acceleration stay those of the sum, which changes sign where the value turns.
  if (table.kind == 2) S = S > 0 ? std::sqrt(S) : (S < 0 ? -std::sqrt(-S) : 0.0);
  return {S + table.z0, rate, acceleration};
}

}  // namespace tide
