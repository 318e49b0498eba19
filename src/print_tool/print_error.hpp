#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "command_kit/command_errors.hpp"

namespace tide {

// A failure of tidepred-print, the toolkit's failed work (exit status 1);
// what() is the one-line message after the program's name.
using PrintError = WorkFailure;

// A write of `what` failed with the system's error number: the toolkit's
// OutputClosed for a closed pipe (the reader has gone and the program ends
// quietly; SIGPIPE must be ignored for a write to see it), else a PrintError
// naming what and the system's reason.
[[noreturn]] void FailedWrite(const std::string& what, int error);

// Writes text whole and flushes it, or FailedWrite.
void WriteWhole(std::FILE* output, std::string_view text, const std::string& what);

}  // namespace tide
