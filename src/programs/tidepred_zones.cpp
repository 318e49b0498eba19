// tidepred-zones.so: tzdata zone files read and looked up by cctz, a module
// that the programs load only when a command shows or reads a zone's civil
// time, so that the others start without cctz and the shared C++ library it
// needs. Its one exported function gives its calls; none throws.
#include <cctz/civil_time.h>
#include <cctz/time_zone.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <new>

#include "core/program_version.hpp"
#include "station_service/zone_calls.hpp"

namespace {

const cctz::time_zone& ZoneOf(const void* zone) {
  return *static_cast<const cctz::time_zone*>(zone);
}

const void* Load(const char* path) {
  try {
    auto zone = std::make_unique<cctz::time_zone>();
    if (!cctz::load_time_zone(path, zone.get())) return nullptr;
    return zone.release();
  } catch (...) {
    return nullptr;
  }
}

void Release(const void* zone) {
  delete static_cast<const cctz::time_zone*>(zone);
}

int OffsetAt(const void* zone, std::int64_t utcSeconds) {
  const auto instant = std::chrono::time_point_cast<std::chrono::seconds>(
      std::chrono::system_clock::time_point{} + std::chrono::seconds(utcSeconds));
  return ZoneOf(zone).lookup(instant).offset;
}

bool FirstOccurrence(const void* zone, const tide::ZoneReading& reading, std::int64_t& utcSeconds) {
  const cctz::civil_second civil(reading.year, reading.month, reading.day, reading.hour,
                                 reading.minute, reading.second);
  const cctz::time_zone::civil_lookup found = ZoneOf(zone).lookup(civil);
  if (found.kind == cctz::time_zone::civil_lookup::SKIPPED) return false;
  utcSeconds = static_cast<std::int64_t>(found.pre.time_since_epoch().count());
  return true;
}

constexpr tide::ZoneCalls Calls{
    tide::ZoneCallsVersion, tide::ProgramVersion.data(), Load, Release, OffsetAt, FirstOccurrence};

}  // namespace

extern "C" __attribute__((visibility("default"))) const tide::ZoneCalls* tide_zone_calls() {
  return &Calls;
}
