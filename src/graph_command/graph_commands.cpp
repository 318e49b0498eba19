/*
 * Builds the command table once, on the first call, by copying Commands() and overwriting the
 * entries that share a name with a drawing command.
 */
#include "graph_command/graph_commands.hpp"

#include <algorithm>
#include <vector>

#include "graph_command/calendar_drawing_command.hpp"
#include "graph_command/graph_command.hpp"

namespace tide {

std::span<const CommandEntry> CommandsWithGraph() {
  static const std::vector<CommandEntry> commands = [] {
    std::vector<CommandEntry> all(Commands().begin(), Commands().end());
    for (const CommandEntry& drawing : {GraphDrawingCommand(), CalendarDrawingCommand()}) {
      // Overwriting in place keeps the table's order; a name not found adds nothing.
      std::replace_if(
          all.begin(), all.end(),
          [&drawing](const CommandEntry& entry) { return entry.name == drawing.name; }, drawing);
    }
    return all;
  }();
  return commands;
}

}  // namespace tide
