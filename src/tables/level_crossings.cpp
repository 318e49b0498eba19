/*
 * Cuts the span at the model's turning points and searches the stretches whose two ends lie on
 * different sides of the level. All the work is in model hours; results turn back into instants at
 * the end.
 */
#include "tables/level_crossings.hpp"

#include <algorithm>

#include "engine/utc_model_axis.hpp"

namespace tide {

namespace {

constexpr double Precision = 0.1 / 3600;  // hours

double Bisect(const TideModel& model, double level, double a, double b) {
  // The loop keeps `a` on this side of the level and `b` on the other, so the crossing stays
  // between them. Six hours take 18 halvings.
  const bool aboveAtA = model.ValueAt(a) > level;
  while (b - a > Precision) {
    const double middle = (a + b) / 2;
    if ((model.ValueAt(middle) > level) == aboveAtA) {
      a = middle;
    } else {
      b = middle;
    }
  }
  return (a + b) / 2;
}

}  // namespace

std::vector<LevelCrossing> LevelCrossings(const TideModel& model, UtcInstant fromInstant,
                                          UtcInstant toInstant, double level) {
  const double from = ModelHours(fromInstant), to = ModelHours(toInstant);
  std::vector<double> ends{from};
  for (const TideEvent& event : model.Events(from, to)) {
    // Only strictly later times are taken, so no stretch is empty or runs backwards.
    if (event.time > ends.back() && event.time < to) ends.push_back(event.time);
  }
  ends.push_back(to);
  std::vector<LevelCrossing> crossings;
  for (std::size_t k = 1; k < ends.size(); ++k) {
    const double a = ends[k - 1], b = ends[k];
    const bool aboveAtA = model.ValueAt(a) > level, aboveAtB = model.ValueAt(b) > level;
    if (aboveAtA == aboveAtB) continue;
    const double t = Bisect(model, level, a, b);
    // The sides differ here, so being above at the end means the curve rises.
    if (t >= from && t < to) crossings.push_back({InstantOf(t), aboveAtB});
  }
  return crossings;
}

}  // namespace tide
