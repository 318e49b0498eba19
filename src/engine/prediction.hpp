#pragma once

namespace tide {

// The value at one time, a height or a current's speed (mean level included, in the
// station's units), with its rate per hour and acceleration per hour squared.
struct Prediction {
  double value = 0;
  double rate = 0;
  double acceleration = 0;
};

}  // namespace tide
