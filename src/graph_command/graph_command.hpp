#pragma once

#include "cli/command_table.hpp"

namespace tide {

// The graph command itself, run by tidepred-graph (tidepred's own entry for
// graph only starts that program): it reads the arguments, draws the picture
// and writes the file.
const CommandEntry& GraphDrawingCommand();

}  // namespace tide
