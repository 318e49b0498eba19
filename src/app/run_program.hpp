#pragma once

#include "app/program.hpp"
#include "console/console.hpp"

namespace tide {

// The whole dialog: title and notice screens, then cases until the user wants
// no more. Returns the exit status: 0 at the normal end, 1 after a fatal
// failure (its "ERROR #" line is on the screen). InputEnded passes through.
int RunProgram(Program& program, Console& console);

}  // namespace tide
