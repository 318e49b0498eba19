/*
 * Declares the hourly table's entry point, which updates printerEcho and quitRequested in
 * program.settings.
 */
#pragma once

#include "app/program.hpp"
#include "console/console.hpp"

namespace tide {

void RunHourlyTable(Program& program, Console& console);

}  // namespace tide
