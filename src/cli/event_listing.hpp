#pragma once

#include <span>
#include <string_view>

#include "cli/date_range.hpp"
#include "cli/result_writer.hpp"
#include "cli/value_units.hpp"
#include "engine/tide_model.hpp"
#include "tables/sky_rows.hpp"

namespace tide {

// The word the commands write for an event: "high", "low", "max flood",
// "max ebb", "min flood", "min ebb", "slack (flood to ebb)", "slack (ebb to
// flood)".
std::string_view EventWord(TideEventKind kind);

// Writes the model's events in [begin, end) of the range, each as a row with
// its word and its value as `units` write it. The events command lists them; the
// graph command marks the very same ones. A curve flat to the printed
// precision (DateRangeCase::FlatWhenPrinted) has none.
void WriteEvents(const DateRangeCase& range, const ValueUnits& units, ResultWriter& writer);

// The same with the sky events `sky` (on the model's axis, in time order)
// among them, each at its time, with no value; one at the same time as a
// tide's event comes after it.
void WriteEvents(const DateRangeCase& range, const ValueUnits& units,
                 std::span<const TimedSkyEvent> sky, ResultWriter& writer);

}  // namespace tide
