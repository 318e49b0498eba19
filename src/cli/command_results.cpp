/*
 * Writes one result document: clock and heading first, then the writer made from them, the
 * caller's rows, and End to finish it.
 */
#include "cli/command_results.hpp"

#include <memory>

#include "cli/listing_clock.hpp"

namespace tide {

void WriteCommandResults(const StationRecord& station, UtcSecond hourZero, ResultKind kind,
                         OutputFormat format, OutputStream& out, const ResultRows& rows,
                         bool seconds) {
  // Declared before the writer, so clock and heading outlive it.
  const ListingClock times(hourZero, station.zone);
  ResultHeading heading = HeadingFor(station, kind);
  heading.seconds = seconds;
  const std::unique_ptr<ResultWriter> writer = MakeResultWriter(format, out, heading, times);
  rows(*writer);
  writer->End();
}

}  // namespace tide
