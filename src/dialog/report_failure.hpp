#pragma once

#include <string>
#include <vector>

#include "console/console.hpp"
#include "core/failure.hpp"

namespace tide {

// True for the two file-opening failures after which the dialog goes on.
bool DialogContinuesAfter(const Failure& failure);

// The failure handler's message. After a missing station list the dialog goes
// on at the data file question; after a data file that does not open it asks
// again on the row of the name; after anything else ("ERROR #") the program
// ends. A fatal failure's message has "ERROR #", its code and location, and
// below it the last line a printer command wrote to its standard error.
void ReportFailure(Console& console, const Failure& failure);

// A fatal failure for the normal terminal, once the screen is gone: what
// failed, on which file or command and the system's reason, then what the
// printer command said. Each line without the program's name.
std::vector<std::string> FailureInPlainWords(const Failure& failure);

}  // namespace tide
