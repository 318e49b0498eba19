#pragma once

#include <cstdint>

namespace tide {

// A reading of a civil clock, as the zones module takes it.
struct ZoneReading {
  std::int64_t year = 1970;
  int month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The calls of the zones module (tidepred-zones.so: tzdata zone files read and
// looked up by cctz, which needs the shared C++ library that the programs
// otherwise carry in themselves, so that only a command that shows or reads
// a zone's civil time loads it). The module is built with the program and
// refused when it comes from another build (`version`, `program`); no call
// throws, and a zone is released by the module that made it.
struct ZoneCalls {
  unsigned version = 0;
  const char* program = nullptr;  // the program version the module was built with
  // The zone of the zone file at `path`, or null when it cannot be read.
  const void* (*load)(const char* path) = nullptr;
  void (*release)(const void* zone) = nullptr;
  // The zone's offset from UTC at `utcSeconds`, in seconds east.
  int (*offsetAt)(const void* zone, std::int64_t utcSeconds) = nullptr;
  // The UTC seconds of the reading's first occurrence (a reading that comes
  // twice is taken on the offset before the change); false when the clocks
  // skip it.
  bool (*firstOccurrence)(const void* zone, const ZoneReading& reading,
                          std::int64_t& utcSeconds) = nullptr;
};

// Changed whenever ZoneCalls or ZoneReading changes.
inline constexpr unsigned ZoneCallsVersion = 1;

// The module's file name, in the programs' module folder, and its one
// exported function: extern "C" const ZoneCalls* tide_zone_calls().
inline constexpr const char* ZoneModuleName = "tidepred-zones.so";
inline constexpr const char* ZoneCallsSymbol = "tide_zone_calls";
using ZoneCallsEntry = const ZoneCalls* (*)();

// The zones module's calls, loaded the first time they are asked for and kept
// for the process (threads may ask at once). Throws std::runtime_error with a
// short message when the module is missing, cannot be loaded or comes from
// another build.
const ZoneCalls& LoadZoneCalls();

}  // namespace tide
