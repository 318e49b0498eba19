#include "graph_command/calendar_drawing_command.hpp"

#include "cli/calendar_entry.hpp"
#include "graph_command/month_pdf.hpp"

namespace tide {

namespace {

int RunCalendarDrawing(std::span<const std::string> args, CommandOutput& output) {
  return RunCalendarCommand(args, output, DrawMonthPdf);
}

}  // namespace

const CommandEntry& CalendarDrawingCommand() {
  static const CommandEntry entry{CalendarCommandName, CalendarSynopsis, CalendarSummary,
                                  CalendarUsage(), RunCalendarDrawing};
  return entry;
}

}  // namespace tide
