/*
 * Rounds instants, counted in hours from hour zero, to whole seconds or minutes before the zone
 * shows them.
 */
#include "cli/listing_clock.hpp"

#include <cmath>

namespace tide {

namespace {

// The dialog's minute rounding addend, in hours.
constexpr double MinuteRounding = 0.00833;

}  // namespace

UtcSecond ListingClock::NearestSecond(UtcInstant t) const {
  return hourZero_ + std::chrono::seconds(std::llround(HoursOf(t) * 3600));
}

ZonedTime ListingClock::ToSecond(UtcInstant t) const {
  return zone_.Show(NearestSecond(t));
}

ZonedTime ListingClock::ToMinute(UtcInstant t) const {
  // The addend is just under half a minute: 6:10:30 gives 370.9998 and stays 6:10, while 6:10:31
  // becomes 6:11.
  const auto minutes = static_cast<std::int64_t>(std::floor((HoursOf(t) + MinuteRounding) * 60));
  return zone_.Show(hourZero_ + std::chrono::minutes(minutes));
}

}  // namespace tide
