#include "program_module/program_module.hpp"

#include <dlfcn.h>

#include <stdexcept>
#include <system_error>

namespace tide {

namespace {

std::filesystem::path RunningProgram(std::string_view what) {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
    throw std::runtime_error("cannot find the program's own file to find its " + std::string(what) +
                             " module");
  return executable;
}

}  // namespace

std::vector<std::filesystem::path> ProgramModulePlaces(const std::filesystem::path& executable,
                                                       std::string_view fileName) {
  const std::filesystem::path folder = executable.parent_path();
  return {folder.parent_path() / ProgramModuleFolder / fileName,
          folder / ProgramModuleFolder / fileName};
}

void* OpenModuleEntry(const std::filesystem::path& path, const char* entry, std::string_view what) {
  // A module that lacks a library fails here. Its functions are bound as they
  // are first called: binding every symbol of cairo's libraries at once took
  // 4 million instructions of a picture's 122 (the module is linked with no
  // symbol undefined against the libraries the package depends on). Its own
  // symbols stay its own.
  void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (module == nullptr) {
    const char* why = dlerror();
    throw std::runtime_error("cannot load the " + std::string(what) +
                             " module: " + std::string(why != nullptr ? why : path.string()));
  }
  void* function = dlsym(module, entry);
  if (function == nullptr) {
    dlclose(module);
    throw std::runtime_error(ForeignModuleProblem(path, what));
  }
  return function;  // the module stays loaded for the process
}

ModuleEntry OpenProgramModuleEntry(std::string_view fileName, const char* entry,
                                   std::string_view what) {
  const std::vector<std::filesystem::path> places =
      ProgramModulePlaces(RunningProgram(what), fileName);
  for (const std::filesystem::path& place : places) {
    std::error_code error;
    if (std::filesystem::is_regular_file(place, error))
      return ModuleEntry{OpenModuleEntry(place, entry, what), place};
  }
  throw std::runtime_error("the " + std::string(what) + " module " + places.front().string() +
                           " is missing");
}

std::string ForeignModuleProblem(const std::filesystem::path& path, std::string_view what) {
  return "the " + std::string(what) + " module " + path.string() +
         " is not this program's: install tidepred again";
}

}  // namespace tide
