#pragma once

#include <span>

#include "cli/command_table.hpp"

namespace tide {

// The commands of `tidepred COMMAND ...` in a build with pictures: those of
// the command line (Commands) with the drawing command as graph, and the
// calendar that draws its PDF.
std::span<const CommandEntry> CommandsWithGraph();

}  // namespace tide
