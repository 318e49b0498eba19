#pragma once

#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/failure.hpp"

namespace tide {

enum class FailureOutcome {
  ContinueAtDataFileName,  // the station list is missing: ask for a data file name
  RetypeDataFileName,      // the data file could not be opened: ask again on the same row
  EndProgram,              // anything else: the fatal message has been shown
};

// True for the two file-opening failures after which the dialog goes on.
bool DialogContinuesAfter(const Failure& failure);

// The failure handler: shows the failure's message and says how the dialog goes on.
// A fatal failure's screen message is "ERROR #", its code and location, and
// below it the last line a printer command wrote to its standard error.
FailureOutcome ReportFailure(Console& console, const Failure& failure);

// A fatal failure for the normal terminal, once the screen is gone: what
// failed, on which file or command and the system's reason, then what the
// printer command said. Each line without the program's name.
std::vector<std::string> FailureInPlainWords(const Failure& failure);

}  // namespace tide
