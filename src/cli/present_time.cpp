/*
 * Converts UTC instants to station-time seconds, and from the present one finds today's date on
 * the display clock.
 */
#include "cli/present_time.hpp"

namespace tide {

EpochSeconds StationSecondsOf(std::time_t utc, const DisplayZone& zone) {
  if (const std::optional<int> offset = zone.StandardOffset()) {
    return static_cast<EpochSeconds>(utc) + *offset;
  }
  // The offset is the one in force at `utc`, daylight saving included; a failed conversion counts
  // as 0.
  std::tm local{};
  const long offset = localtime_r(&utc, &local) != nullptr ? local.tm_gmtoff : 0;
  return static_cast<EpochSeconds>(utc) + offset;
}

EpochSeconds StationNow(const DisplayZone& zone) {
  return StationSecondsOf(std::time(nullptr), zone);
}

CivilDate DisplayToday(const DisplayZone& zone) {
  return zone.Show(StationNow(zone)).time.date;
}

}  // namespace tide
