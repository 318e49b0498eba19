/*
 * Turns the system clock into the station's instant, and from that into today's date.
 */
#include "cli/present_time.hpp"

namespace tide {

UtcSecond StationInstantOf(std::time_t utc, const DisplayZone& zone) {
  const UtcSecond instant{std::chrono::seconds(utc)};
  if (zone.StandardOffset()) return instant;
  std::tm local{};
  // With an offset of 3600, 12:00 UTC becomes 13:00; a failed conversion leaves the instant
  // unshifted.
  const long offset = localtime_r(&utc, &local) != nullptr ? local.tm_gmtoff : 0;
  return instant + std::chrono::seconds(offset);
}

UtcSecond StationNow(const DisplayZone& zone) {
  return StationInstantOf(std::time(nullptr), zone);
}

CivilDate DisplayToday(const DisplayZone& zone) {
  return zone.Show(StationNow(zone)).time.date;
}

}  // namespace tide
