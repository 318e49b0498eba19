#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_version.hpp"

namespace tide {

// The folder of the programs' modules below the installation's prefix.
inline constexpr const char* ProgramModuleFolder = "lib/tidepred/modules";

// Where the module `fileName` of the program at `executable` is, in the order
// looked for: beside an installed program, PREFIX/lib/tidepred/modules/ for
// PREFIX/bin/; in a build folder, lib/tidepred/modules/ beside the program.
// Only the program's own place counts: no setting, search path or current
// folder.
std::vector<std::filesystem::path> ProgramModulePlaces(const std::filesystem::path& executable,
                                                       std::string_view fileName);

// The function `entry` of the module at `path`, loaded and kept for the
// process. Throws std::runtime_error with a short message, the
// module called `what` ("drawing", "zones"), when it cannot be loaded or lacks
// the function.
void* OpenModuleEntry(const std::filesystem::path& path, const char* entry, std::string_view what);

// A module's function and the file it came from.
struct ModuleEntry {
  void* function = nullptr;
  std::filesystem::path path;
};

// The same for the program's own module `fileName` (ProgramModulePlaces);
// a missing module is the error that names where it belongs.
ModuleEntry OpenProgramModuleEntry(std::string_view fileName, const char* entry,
                                   std::string_view what);

// The error for a module that is not of this build (another version's).
std::string ForeignModuleProblem(const std::filesystem::path& path, std::string_view what);

// The calls record that a module's entry function `entry` gives, checked to
// come from this build: its record's `version`, the program version it was
// built with, and every call there (`complete`). Records pass by reference
// across the module's edge only because of this check; a record of another
// build throws ForeignModuleProblem.
template <class Calls, class Complete>
const Calls& CheckedModuleCalls(void* entry, unsigned version, Complete complete,
                                const std::filesystem::path& path, std::string_view what) {
  using Entry = const Calls* (*)();
  const Calls* calls = reinterpret_cast<Entry>(entry)();
  if (calls == nullptr || calls->version != version || calls->program == nullptr ||
      ProgramVersion != calls->program || !complete(*calls))
    throw std::runtime_error(ForeignModuleProblem(path, what));
  return *calls;
}

}  // namespace tide
