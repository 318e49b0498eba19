/*
 * Hooks the drawing module up to the shared calendar command: the entry's run function hands
 * DrawMonthPdf to RunCalendarCommand as its PDF drawer, and the module is asked for only inside
 * that drawer.
 */
#include "graph_command/calendar_drawing_command.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/calendar_entry.hpp"
#include "drawing_calls/drawing_calls.hpp"
#include "drawing_calls/drawing_module.hpp"

namespace tide {

namespace {

// The month's PDF from the drawing module, its failure thrown as the
// calendar command expects it.
std::string DrawMonthPdf(const MonthHeading& heading, const std::vector<MonthDay>& days,
                         PaperSize paper) {
  std::string bytes, problem;
  // The module appends to both strings through callbacks. On any status but Drawn, bytes is
  // dropped and problem becomes the exception's message.
  if (LoadDrawingCalls().drawMonth(heading, days, paper, AppendTo(bytes), AppendTo(problem)) !=
      DrawingStatus::Drawn)
    throw std::runtime_error(problem);
  return bytes;
}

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
