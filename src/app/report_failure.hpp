#pragma once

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
FailureOutcome ReportFailure(Console& console, const Failure& failure);

}  // namespace tide
