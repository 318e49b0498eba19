/*
 * Declares the plot's entry point, which asks for its time interval at the console.
 */
#pragma once

#include "app/program.hpp"
#include "console/console.hpp"

namespace tide {

void RunPlot(Program& program, Console& console);

}  // namespace tide
