/*
 * Opens the HTTP module's table of calls and hands it out only after CheckedCalls has matched it
 * against HttpCallsVersion and found both start and stop set.
 */
#include "http/http_calls.hpp"
#include "program_module/program_module.hpp"

namespace tide {

namespace {

constexpr const char* What = "HTTP";

const HttpCalls& CheckedCalls(void* entry, const std::filesystem::path& path) {
  return CheckedModuleCalls<HttpCalls>(
      entry, HttpCallsVersion,
      [](const HttpCalls& calls) { return calls.start != nullptr && calls.stop != nullptr; }, path,
      What);
}

}  // namespace

const HttpCalls& LoadHttpCallsFrom(const std::filesystem::path& path) {
  return CheckedCalls(OpenModuleEntry(path, HttpCallsSymbol, What), path);
}

const HttpCalls& LoadHttpCalls() {
  // Loaded once, on the first call, even with several threads; if loading throws, the next call
  // tries again.
  static const HttpCalls& calls = []() -> const HttpCalls& {
    const ModuleEntry entry = OpenProgramModuleEntry(HttpModuleName, HttpCallsSymbol, What);
    return CheckedCalls(entry.function, entry.path);
  }();
  return calls;
}

}  // namespace tide
