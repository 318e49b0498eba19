#include "graph_command/graph_commands.hpp"

#include <algorithm>
#include <vector>

#include "graph_command/graph_command.hpp"

namespace tide {

std::span<const CommandEntry> CommandsWithGraph() {
  static const std::vector<CommandEntry> commands = [] {
    std::vector<CommandEntry> all(Commands().begin(), Commands().end());
    std::replace_if(
        all.begin(), all.end(),
        [](const CommandEntry& entry) { return entry.name == GraphDrawingCommand().name; },
        GraphDrawingCommand());
    return all;
  }();
  return commands;
}

}  // namespace tide
