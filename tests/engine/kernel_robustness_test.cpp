// Kernel inputs that came out of fuzzing (fuzz/corpus/given_time_entry).

#include <gtest/gtest.h>

#include <cmath>

#include "engine/kernel.hpp"

namespace tide {
namespace {

TEST(KernelRobustness, HugeTimesGiveValuesWithinTheAmplitude) {
  // Found by fuzzing: a given time of 1E44 hours (an entry whose minutes run
  // to 46 digits) reduced to an angle too large to convert to its group, and
  // the sanitizer stopped the program. At these times M2's reduction leaves
  // 7.4E19 and 4.7E21 radians (hand-checked); the value stays within the amplitude.
  ConstituentTable table = CaseTableOfZeros();
  table.Row(1).speed = 0.50586805;  // M2, radians per hour
  table.Row(1).fH = 1;
  for (const double t : {1.1e36, 7.7e37, -7.7e37, 1e300, 1.7e308}) {
    const Prediction p = EvaluatePrediction(table, t);
    EXPECT_LE(std::fabs(p.value), 1) << t;
  }
}

}  // namespace
}  // namespace tide
