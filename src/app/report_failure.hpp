#pragma once

#include "console/console.hpp"
#include "console/failure.hpp"

namespace tide {

// True for the two file-opening failures after which the dialog goes on.
bool DialogContinuesAfter(const Failure& failure);

// The failure handler's message. After a missing station list the dialog goes
// on at the data file question; after a data file that does not open it asks
// again on the row of the name; after anything else ("ERROR #") the program
// ends.
void ReportFailure(Console& console, const Failure& failure);

}  // namespace tide
