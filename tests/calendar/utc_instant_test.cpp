// Instants to the second and to a fraction of one.
#include "calendar/utc_instant.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace tide {
namespace {

UtcSecond Second(std::int64_t count) {
  return UtcSecond(std::chrono::seconds(count));
}

TEST(UtcInstant, AWholeSecondIsItsSecondsDividedBy3600) {
  // Compared without a tolerance: the counts lie far below 2^53, so the cast to double loses
  // nothing, and the instant must hold the very double that one division by 3600 gives.
  for (const std::int64_t s :
       {std::int64_t{0}, std::int64_t{1782871200}, std::int64_t{-62135596800},
        std::int64_t{253402300799}, std::int64_t{-1}}) {
    EXPECT_EQ(UtcInstant(Second(s)).time_since_epoch().count(), static_cast<double>(s) / 3600) << s;
  }
}

TEST(FloorToSecond, CutsToTheSecondAtOrBeforeOnEitherSideOfTheEpoch) {
  // Cutting towards zero would turn -0.5 seconds into 0, where the floor gives -1; rounding to
  // nearest would turn 1782871259.75 into 1782871260.
  const struct {
    double hours;
    std::int64_t second;
  } cases[] = {
      {0, 0},
      {1.5 / 3600, 1},
      {-0.5 / 3600, -1},
      {-2.0 / 3600, -2},
      {(1782871200.0 + 59.75) / 3600, 1782871259},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FloorToSecond(UtcInstant(UtcHours(c.hours))), Second(c.second)) << c.hours;
  }
}

}  // namespace
}  // namespace tide
