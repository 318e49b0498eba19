#pragma once

#include <span>

#include "cli/command_table.hpp"
#include "server/site.hpp"

namespace tide {

// The commands a request may run: the command line's, with the drawing as
// graph where the build has pictures. `serve` itself is none of them.
std::span<const CommandEntry> ServedCommands();

// Runs the call's command into memory, as a server does (catalogue stations
// only): its results, and its error line without the program's prefix.
CommandAnswer RunServedCall(const CommandCall& call);

}  // namespace tide
