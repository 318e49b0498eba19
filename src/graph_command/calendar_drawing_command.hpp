#pragma once

#include "cli/command_table.hpp"

namespace tide {

// `tidepred calendar` in a build with pictures: the command line's month
// table, with its PDF drawn (DrawMonthPdf).
const CommandEntry& CalendarDrawingCommand();

}  // namespace tide
