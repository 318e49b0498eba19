#pragma once

#include <ostream>
#include <span>

#include "command_kit/command_registry.hpp"
#include "station_tool/tool_arguments.hpp"

namespace tide {

// A tidepred-station command runs with the words after its name, writing its
// results to `out` and its notes to `err`; it returns its exit status, or
// throws UsageError / WorkFailure.
using StationToolRunner = int (*)(Arguments& arguments, std::ostream& out, std::ostream& err);

// Its name, its synopsis and its paragraph of the program's help (`summary`).
using StationToolCommand = RegisteredCommand<StationToolRunner>;

// The commands of tidepred-station, in the order its help lists them.
std::span<const StationToolCommand> StationToolCommands();

}  // namespace tide
