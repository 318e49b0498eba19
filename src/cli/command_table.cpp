#include "cli/command_table.hpp"

#include <array>

namespace tide {

std::span<const CommandEntry> Commands() {
  // A new command adds its entry here (and a function in command_table.hpp).
  static const std::array<CommandEntry, 8> commands{
      EventsCommand(),   HourlyCommand(), AtCommand(),       NowCommand(),
      CalendarCommand(), GraphCommand(),  StationsCommand(), AboutCommand(),
  };
  return commands;
}

}  // namespace tide
