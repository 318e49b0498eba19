// tidepred's entry for graph where the program is built without pictures:
// a program with them runs the drawing command in its place
// (CommandsWithGraph, graph_command).
#include "cli/graph_entry.hpp"

#include <string>

#include "cli/command_table.hpp"
#include "command_kit/command_errors.hpp"
#include "core/graphics_build.hpp"

namespace tide {

namespace {

// What it needs rather than that something is missing (--help included:
// there is nothing to help with).
int RefuseGraph(std::span<const std::string>, CommandOutput&) {
  throw WorkFailure(std::string(GraphicsNotBuilt));
}

}  // namespace

const CommandEntry& GraphCommand() {
  static const CommandEntry entry{GraphCommandName, GraphSynopsis, GraphSummary, {}, RefuseGraph};
  return entry;
}

}  // namespace tide
