#include "station_service/zone_calls.hpp"

#include <stdexcept>

#include "core/program_version.hpp"
#include "program_module/program_module.hpp"

namespace tide {

const ZoneCalls& LoadZoneCalls() {
  static const ZoneCalls& calls = []() -> const ZoneCalls& {
    constexpr const char* What = "zones";
    const ModuleEntry entry = OpenProgramModuleEntry(ZoneModuleName, ZoneCallsSymbol, What);
    const ZoneCalls* found = reinterpret_cast<ZoneCallsEntry>(entry.function)();
    if (found == nullptr || found->version != ZoneCallsVersion || found->program == nullptr ||
        ProgramVersion != found->program || found->load == nullptr || found->release == nullptr ||
        found->offsetAt == nullptr || found->firstOccurrence == nullptr)
      throw std::runtime_error(ForeignModuleProblem(entry.path, What));
    return *found;
  }();
  return calls;
}

}  // namespace tide
