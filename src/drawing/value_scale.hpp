#pragma once

#include <vector>

namespace tide {

// The value axis: from minimum to maximum in steps of step, all three whole
// multiples of the step, which is 1, 2 or 5 times a power of ten.
struct ValueScale {
  double minimum = 0;
  double maximum = 1;
  double step = 1;
  int decimals = 0;  // enough to write every tick of the step exactly

  std::vector<double> Ticks() const;
};

// The roundest scale that covers low..high and zero (the zero line is always
// drawn) with at least minimumStepPixels between ticks over an axis of
// `pixels`. low and high must be finite; equal values get a span of one unit
// around them. There are always two steps at least.
ValueScale ChooseValueScale(double low, double high, double pixels, double minimumStepPixels);

}  // namespace tide
