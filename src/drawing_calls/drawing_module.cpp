#include "drawing_calls/drawing_module.hpp"

#include <dlfcn.h>

#include <cstring>
#include <stdexcept>
#include <system_error>

#include "core/program_version.hpp"

namespace tide {

namespace {

std::filesystem::path RunningProgram() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
    throw std::runtime_error("cannot find the program's own file to find its drawing module");
  return executable;
}

std::filesystem::path FirstPresent(const std::vector<std::filesystem::path>& places) {
  for (const std::filesystem::path& place : places) {
    std::error_code error;
    if (std::filesystem::is_regular_file(place, error)) return place;
  }
  throw std::runtime_error("the drawing module " + places.front().string() + " is missing");
}

}  // namespace

std::vector<std::filesystem::path> DrawingModulePlaces(const std::filesystem::path& executable) {
  const std::filesystem::path folder = executable.parent_path();
  return {folder.parent_path() / DrawingModuleFolder / DrawingModuleName,
          folder / DrawingModuleFolder / DrawingModuleName};
}

const DrawingCalls& LoadDrawingCallsFrom(const std::filesystem::path& path) {
  // Bound whole at once, so that a module that lacks a library fails here,
  // not halfway through a picture; its own symbols stay its own.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* why = dlerror();
    throw std::runtime_error("cannot load the drawing module: " +
                             std::string(why != nullptr ? why : path.string()));
  }
  const auto entry = reinterpret_cast<DrawingCallsEntry>(dlsym(module, DrawingCallsSymbol));
  const DrawingCalls* calls = entry != nullptr ? entry() : nullptr;
  if (calls == nullptr || calls->version != DrawingCallsVersion || calls->program == nullptr ||
      ProgramVersion != calls->program || calls->drawGraph == nullptr ||
      calls->drawMonth == nullptr) {
    dlclose(module);
    throw std::runtime_error("the drawing module " + path.string() +
                             " is not this program's: install tidepred again");
  }
  return *calls;  // the module stays loaded for the process
}

const DrawingCalls& LoadDrawingCalls() {
  static const DrawingCalls& calls =
      LoadDrawingCallsFrom(FirstPresent(DrawingModulePlaces(RunningProgram())));
  return calls;
}

}  // namespace tide
