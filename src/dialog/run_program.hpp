#pragma once

#include <string>
#include <vector>

#include "dialog/program.hpp"
#include "console/console.hpp"

namespace tide {

// The whole dialog: title and notice screens, then cases until the user wants
// no more. Returns the exit status: 0 at the normal end, 1 after a fatal
// failure (its "ERROR #" line is on the screen; lastWords then get the
// failure in plain words for after the screen). InputEnded passes through.
int RunProgram(Program& program, Console& console, std::vector<std::string>& lastWords);

}  // namespace tide
