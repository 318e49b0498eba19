#include "cli/command_results.hpp"

#include <memory>

#include "cli/listing_clock.hpp"

namespace tide {

void WriteCommandResults(const StationRecord& station, EpochSeconds listingStart, ResultKind kind,
                         OutputFormat format, OutputStream& out, const ResultRows& rows,
                         bool seconds) {
  const ListingClock times(listingStart, station.zone);
  ResultHeading heading = HeadingFor(station, kind);
  heading.seconds = seconds;
  const std::unique_ptr<ResultWriter> writer = MakeResultWriter(format, out, heading, times);
  rows(*writer);
  writer->End();
}

}  // namespace tide
