#pragma once

#include <filesystem>
#include <optional>

namespace tide {

// The folder of the installed example stations and the catalogue:
//  1. the folder named by the setting TIDE_STATIONS, when it is set and not
//     empty (as given, whether it exists or not);
//  2. share/tidepred/stations under the install prefix, the prefix being the
//     folder above the running executable's bin/ folder, when that exists;
//  3. for a program run from its own build tree, the source tree's stations/,
//     through the link "source-stations" that the build folder has beside
//     the program (or one folder up); an installed program has none.
// Nothing when none applies.
std::optional<std::filesystem::path> InstalledStationsFolder();

// The same from the setting's value (null when unset) and the executable's
// path, for tests.
std::optional<std::filesystem::path> InstalledStationsFolder(
    const char* setting, const std::filesystem::path& executable);

// The catalogue file in that folder.
std::filesystem::path InstalledCataloguePath(const std::filesystem::path& folder);

}  // namespace tide
