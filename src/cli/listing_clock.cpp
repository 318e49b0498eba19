#include "cli/listing_clock.hpp"

#include <cmath>

namespace tide {

namespace {

// The dialog's minute rounding addend, in hours.
constexpr double MinuteRounding = 0.00833;

}  // namespace

ZonedTime ListingClock::ToSecond(HoursSinceStart t) const {
  return zone_.Show(listingStart_ + static_cast<EpochSeconds>(std::llround(t * 3600)));
}

ZonedTime ListingClock::ToMinute(HoursSinceStart t) const {
  const auto minutes = static_cast<EpochSeconds>(std::floor((t + MinuteRounding) * 60));
  return zone_.Show(listingStart_ + minutes * 60);
}

}  // namespace tide
