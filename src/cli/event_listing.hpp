#pragma once

#include "cli/date_range.hpp"
#include "cli/result_writer.hpp"

namespace tide {

// Writes the turning points in [begin, end) and, for a current, the slack
// water between consecutive points (and between hour 0 and the first), each
// as a row with its word (event_kind.hpp) and its value times `factor`. The
// events command lists them; the graph command marks the very same ones. A
// curve flat to the printed precision (its swing times `factor` below half of
// the third decimal) has none.
void WriteEvents(const DateRangeCase& range, bool current, double factor, ResultWriter& writer);

}  // namespace tide
