#pragma once

#include "app/program.hpp"
#include "console/console.hpp"

namespace tide {

// The elements screen, its printer question and the optional screen copy.
void ShowElements(Program& program, Console& console);
// Rows 1 to 24 of the screen, cell by cell, to the printer; two empty lines and a form feed.
void DumpScreenToPrinter(Console& console);
// The printer question, the factor table on screen (and paper), the continue prompt.
void ShowConstituentFactors(Program& program, Console& console);

}  // namespace tide
