/*
 * Loads the drawing module and hands out its table of calls once the version, the program and both
 * function pointers have been checked.
 */
#include "drawing_calls/drawing_module.hpp"

#include "program_module/program_module.hpp"

namespace tide {

namespace {

constexpr const char* What = "drawing";

const DrawingCalls& CheckedCalls(void* entry, const std::filesystem::path& path) {
  return CheckedModuleCalls<DrawingCalls>(
      entry, DrawingCallsVersion,
      [](const DrawingCalls& calls) {
        return calls.drawGraph != nullptr && calls.drawMonth != nullptr;
      },
      path, What);
}

}  // namespace

const DrawingCalls& LoadDrawingCallsFrom(const std::filesystem::path& path) {
  return CheckedCalls(OpenModuleEntry(path, DrawingCallsSymbol, What), path);
}

const DrawingCalls& LoadDrawingCalls() {
  // The static is initialised once, with other threads waiting for it; if loading throws, it stays
  // unset and the next call tries again.
  static const DrawingCalls& calls = []() -> const DrawingCalls& {
    const ModuleEntry entry = OpenProgramModuleEntry(DrawingModuleName, DrawingCallsSymbol, What);
    return CheckedCalls(entry.function, entry.path);
  }();
  return calls;
}

}  // namespace tide
