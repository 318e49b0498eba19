#pragma once

#include "cli/listing_clock.hpp"
#include "cli/result_writer.hpp"
#include "command_kit/output_stream.hpp"

namespace tide {

// What the writer of every format holds: the stream it appends to, what it
// lists and the clock of its times; the rows end with the stream flushed.
class StreamResultWriter : public ResultWriter {
 public:
  void End() override { out_.Flush(); }

 protected:
  StreamResultWriter(OutputStream& out, ResultKind kind, const ListingClock& times)
      : out_(out), kind_(kind), times_(times) {}

  OutputStream& out_;
  const ResultKind kind_;
  const ListingClock& times_;
};

}  // namespace tide
