/*
 * Declares the highs-and-lows entry point, which takes the program by mutable reference.
 */
#pragma once

#include "app/program.hpp"
#include "console/console.hpp"

namespace tide {

void RunHighsAndLows(Program& program, Console& console);

}  // namespace tide
