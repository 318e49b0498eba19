// CSV by RFC 4180: a header row, CR LF after every record. No field needs
// quoting: times, numbers and the event words hold no comma, quote or line end.
#include <memory>

#include "cli/result_writer.hpp"
#include "cli/stream_result_writer.hpp"
#include "cli/time_text.hpp"
#include "command_kit/value_text.hpp"

namespace tide {

namespace {

constexpr int Decimals = 3;

std::string_view HeaderRow(ResultKind kind) {
  switch (kind) {
    case ResultKind::Events:
      return "time,value,event\r\n";
    case ResultKind::Derivatives:
      return "time,value,rate,acceleration\r\n";
    case ResultKind::Values:
      break;
  }
  return "time,value\r\n";
}

class CsvWriter : public StreamResultWriter {
 public:
  CsvWriter(OutputStream& out, const ResultHeading& heading, const ListingClock& times)
      : StreamResultWriter(out, heading.kind, times) {
    out_.Write(HeaderRow(kind_));
  }

  void Row(const ResultRow& row) override {
    std::string& line = out_.Buffer();
    AppendIsoTime(line, times_.ToSecond(row.time));
    line += ',';
    AppendFixed(line, row.value, Decimals);
    if (kind_ == ResultKind::Events) {
      line += ',';
      line += row.event;
    } else if (kind_ == ResultKind::Derivatives) {
      line += ',';
      AppendFixed(line, row.rate, Decimals);
      line += ',';
      AppendFixed(line, row.acceleration, Decimals);
    }
    line += "\r\n";
    out_.Commit();
  }
};

}  // namespace

std::unique_ptr<ResultWriter> MakeCsvWriter(OutputStream& out, const ResultHeading& heading,
                                            const ListingClock& times) {
  return std::make_unique<CsvWriter>(out, heading, times);
}

}  // namespace tide
