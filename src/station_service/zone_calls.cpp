/*
 * Opens the zone module on the first call and hands out the same checked table of functions from
 * then on.
 */
#include "station_service/zone_calls.hpp"

#include "program_module/program_module.hpp"

namespace tide {

const ZoneCalls& LoadZoneCalls() {
  // Threads calling at once wait for one initialisation; if it throws, the next call tries again.
  static const ZoneCalls& calls = []() -> const ZoneCalls& {
    constexpr const char* What = "zones";
    const ModuleEntry entry = OpenProgramModuleEntry(ZoneModuleName, ZoneCallsSymbol, What);
    return CheckedModuleCalls<ZoneCalls>(
        entry.function, ZoneCallsVersion,
        [](const ZoneCalls& found) {
          // All four pointers are required, so callers need not test them.
          return found.load != nullptr && found.release != nullptr && found.offsetAt != nullptr &&
                 found.firstOccurrence != nullptr;
        },
        entry.path, What);
  }();
  return calls;
}

}  // namespace tide
