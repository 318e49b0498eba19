/*
 * Picks the writer for an output format, passing the same stream, heading and clock to whichever
 * is made.
 */
#include "cli/result_writer.hpp"

namespace tide {

std::unique_ptr<ResultWriter> MakeResultWriter(OutputFormat format, OutputStream& out,
                                               const ResultHeading& heading,
                                               const ListingClock& times) {
  switch (format) {
    case OutputFormat::Csv:
      return MakeCsvWriter(out, heading, times);
    case OutputFormat::Json:
      return MakeJsonWriter(out, heading, times);
    case OutputFormat::Ics:
      return MakeIcsWriter(out, heading, times);
    case OutputFormat::Html:
      return MakeHtmlWriter(out, heading, times);
    // Leaves the switch for the text writer below, so the function ends in a return for a value
    // without a case too.
    case OutputFormat::Text:
      break;
  }
  return MakeTextWriter(out, heading, times);
}

}  // namespace tide
