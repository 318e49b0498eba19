#include "predict/kernel.hpp"

#include <cmath>

#include "astro/angles.hpp"

namespace tide {

Prediction EvaluatePrediction(const ConstituentTable& table, const StationData& station,
                              HoursSinceStart t) {
  double S = 0;
  double rate = 0;
  double acceleration = 0;
  for (int k = 1; k <= ConstituentCount; ++k) {
    const ConstituentRow& row = table.rows[k];
    if (row.fH == 0) continue;  // a zero amplitude costs nothing
    // Reduced first: speed times hours reaches thousands of radians in a long case.
    const double a = ReduceRadians(row.speed * t + row.phase);
    const double c = row.fH * std::cos(a);
    S = S + c;
    rate = rate - row.fH * row.speed * std::sin(a);
    acceleration = acceleration - row.speed * row.speed * c;
  }
  // Square-root currents: only the value passes through the signed root; its rate and
  // acceleration stay those of the sum, which changes sign where the value turns.
  if (station.kind == 2) S = S > 0 ? std::sqrt(S) : (S < 0 ? -std::sqrt(-S) : 0.0);
  return {S + station.z0, rate, acceleration};
}

}  // namespace tide
