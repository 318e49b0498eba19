#pragma once

#include "dialog/program.hpp"
#include "console/console.hpp"

namespace tide {

// One case, from the station screen to "DO ANOTHER CASE (Y/N) ? "; true when
// the user wants another.
bool RunCase(Program& program, Console& console);

}  // namespace tide
