#include "drawing/value_scale.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tide {
namespace {

// Multiples of step from the one at or below low to the one at or above high.
ValueScale ScaleWithStep(double low, double high, double step) {
  ValueScale scale;
  scale.step = step;
  scale.minimum = std::floor(low / step) * step;
  scale.maximum = std::ceil(high / step) * step;
  scale.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  return scale;
}

double StepCount(const ValueScale& scale) {
  return std::round((scale.maximum - scale.minimum) / scale.step);
}

}  // namespace

std::vector<double> ValueScale::Ticks() const {
  std::vector<double> ticks;
  const double first = std::round(minimum / step);
  const double count = StepCount(*this);
  for (double i = 0; i <= count; ++i) ticks.push_back((first + i) * step);
  return ticks;
}

ValueScale ChooseValueScale(double low, double high, double pixels, double minimumStepPixels) {
  if (!std::isfinite(low) || !std::isfinite(high))
    throw std::invalid_argument("a value scale needs finite values");
  low = std::min(low, 0.0);
  high = std::max(high, 0.0);
  if (high - low <= 0) {
    low -= 0.5;
    high += 0.5;
  }
  // Two steps at least: a range on both sides of zero needs one on each side.
  const double steps = std::max(2.0, std::floor(pixels / minimumStepPixels));
  double magnitude = std::pow(10.0, std::floor(std::log10((high - low) / steps)));
  // The first round step whose snapped range still fits; snapping outwards can
  // add a step at each end, so the next candidate may be needed.
  for (;;) {
    for (const double m : {1.0, 2.0, 5.0}) {
      const ValueScale scale = ScaleWithStep(low, high, m * magnitude);
      if (StepCount(scale) <= steps) return scale;
    }
    magnitude *= 10;
  }
}

}  // namespace tide
