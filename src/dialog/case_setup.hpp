#pragma once

#include "dialog/program.hpp"
#include "console/console.hpp"

namespace tide {

// The astronomical set-up and the constituent set-up of a case, each under its
// status screen, with the factor displays when the user asked for them.
void RunCaseSetup(Program& program, Console& console);

}  // namespace tide
