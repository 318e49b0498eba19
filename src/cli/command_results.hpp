#pragma once

#include <functional>

#include "calendar/utc_instant.hpp"
#include "cli/command_station.hpp"
#include "cli/result_writer.hpp"
#include "command_kit/output_stream.hpp"

namespace tide {

// The rows of a command's results, handed to the writer one by one.
using ResultRows = std::function<void(ResultWriter& writer)>;

// Writes a command's results for the station in `format`: the heading, the
// rows `rows` gives, their times rounded from the listing's hour zero
// `hourZero` (ListingClock), then the end of the document; with `seconds` the
// text shows the times' seconds.
void WriteCommandResults(const StationRecord& station, UtcSecond hourZero, ResultKind kind,
                         OutputFormat format, OutputStream& out, const ResultRows& rows,
                         bool seconds = false);

}  // namespace tide
