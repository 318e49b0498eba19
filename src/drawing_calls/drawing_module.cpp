#include "drawing_calls/drawing_module.hpp"

#include <stdexcept>

#include "core/program_version.hpp"
#include "program_module/program_module.hpp"

namespace tide {

namespace {

constexpr const char* What = "drawing";

const DrawingCalls& CheckedCalls(void* entry, const std::filesystem::path& path) {
  const DrawingCalls* calls = reinterpret_cast<DrawingCallsEntry>(entry)();
  if (calls == nullptr || calls->version != DrawingCallsVersion || calls->program == nullptr ||
      ProgramVersion != calls->program || calls->drawGraph == nullptr ||
      calls->drawMonth == nullptr)
    throw std::runtime_error(ForeignModuleProblem(path, What));
  return *calls;
}

}  // namespace

const DrawingCalls& LoadDrawingCallsFrom(const std::filesystem::path& path) {
  return CheckedCalls(OpenModuleEntry(path, DrawingCallsSymbol, What), path);
}

const DrawingCalls& LoadDrawingCalls() {
  static const DrawingCalls& calls = []() -> const DrawingCalls& {
    const ModuleEntry entry = OpenProgramModuleEntry(DrawingModuleName, DrawingCallsSymbol, What);
    return CheckedCalls(entry.function, entry.path);
  }();
  return calls;
}

}  // namespace tide
