#include "cli/case_times.hpp"

#include <cmath>

namespace tide {

namespace {

// The dialog's minute rounding addend, in hours.
constexpr double MinuteRounding = 0.00833;

}  // namespace

ZonedTime CaseTimes::ToSecond(HoursSinceStart t) const {
  return zone_.Show(caseStart_ + static_cast<EpochSeconds>(std::llround(t * 3600)));
}

ZonedTime CaseTimes::ToMinute(HoursSinceStart t) const {
  const auto minutes = static_cast<EpochSeconds>(std::floor((t + MinuteRounding) * 60));
  return zone_.Show(caseStart_ + minutes * 60);
}

}  // namespace tide
