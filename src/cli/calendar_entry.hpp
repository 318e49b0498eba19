#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_table.hpp"
#include "tables/month_table.hpp"

namespace tide {

// `tidepred calendar` reads its arguments and builds the month here; its PDF
// is drawn with cairo by the drawing module, which the graph command's layer
// loads (it alone links cairo and the fonts). A build without pictures runs
// the command with no drawer and answers --format pdf with one line.

// The whole PDF file of the month on one page of `paper`; throws
// std::runtime_error with a short message when the font is missing or cairo
// fails.
using MonthPdfDrawer = std::string (*)(const MonthHeading& heading,
                                       const std::vector<MonthDay>& days, PaperSize paper);

inline constexpr std::string_view CalendarCommandName = "calendar";
inline constexpr std::string_view CalendarSynopsis = "STATION [MONTH]";
inline constexpr std::string_view CalendarSummary = "a month's tide table, with sun and moon";

// The command's --help.
std::string_view CalendarUsage();

// Runs `tidepred calendar` with the arguments after its name; `drawPdf` is
// null in a build without pictures.
int RunCalendarCommand(std::span<const std::string> args, CommandOutput& output,
                       MonthPdfDrawer drawPdf);

}  // namespace tide
