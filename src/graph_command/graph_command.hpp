#pragma once

#include "cli/command_table.hpp"

namespace tide {

// `tidepred graph` itself: it reads the arguments, draws the picture and
// writes the file (or the bytes to the results, for -o -).
const CommandEntry& GraphDrawingCommand();

}  // namespace tide
