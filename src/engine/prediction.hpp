#pragma once

namespace tide {

// Height (mean level included), rate per hour and acceleration per hour squared.
struct Prediction {
  double height = 0;
  double rate = 0;
  double acceleration = 0;
};

}  // namespace tide
