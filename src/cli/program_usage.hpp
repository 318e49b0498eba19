#pragma once

#include <span>
#include <string>

#include "cli/command_table.hpp"

namespace tide {

// `tidepred --help`: the dialog (files, settings, keys) and the program's
// commands, in their order.
std::string ProgramUsage(std::span<const CommandEntry> commands);

}  // namespace tide
