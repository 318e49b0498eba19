#include "graph/curve_samples.hpp"

#include <algorithm>

namespace tide {

std::vector<GraphSample> SampleCurve(const std::function<double(double t)>& value, double from,
                                     double to, int pixels) {
  const int steps = std::max(pixels, 1);
  std::vector<GraphSample> samples;
  samples.reserve(static_cast<std::size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    // The last sample is `to` itself, not the sum of steps.
    const double t = i == steps ? to : from + (to - from) * i / steps;
    samples.push_back({t, value(t)});
  }
  return samples;
}

}  // namespace tide
