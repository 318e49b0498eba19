// CSV by RFC 4180: a header row, CR LF after every record. No field needs
// quoting: times, numbers, the event words and datum names hold no comma,
// quote or line end. Heights end each row with the datum they are above (a
// row of the sun or the moon, without a value, leaves it empty).
#include <memory>
#include <string>

#include "cli/result_writer.hpp"
#include "cli/stream_result_writer.hpp"
#include "cli/time_text.hpp"
#include "command_kit/value_text.hpp"

namespace tide {

namespace {

constexpr int Decimals = 3;

std::string HeaderRow(ResultKind kind, bool datum) {
  std::string row = "time,value";
  if (kind == ResultKind::Events) row += ",event";
  if (kind == ResultKind::Derivatives) row += ",rate,acceleration";
  if (datum) row += ",datum";
  return row + "\r\n";
}

class CsvWriter : public StreamResultWriter {
 public:
  CsvWriter(OutputStream& out, const ResultHeading& heading, const ListingClock& times)
      : StreamResultWriter(out, heading.kind, times), datum_(heading.datum) {
    out_.Write(HeaderRow(kind_, !datum_.empty()));
  }

  void Row(const ResultRow& row) override {
    std::string& line = out_.Buffer();
    AppendIsoTime(line, times_.ToSecond(row.time));
    line += ',';
    if (row.hasValue) AppendFixed(line, row.value, Decimals);
    if (kind_ == ResultKind::Events) {
      line += ',';
      line += row.event;
    } else if (kind_ == ResultKind::Derivatives) {
      line += ',';
      AppendFixed(line, row.rate, Decimals);
      line += ',';
      AppendFixed(line, row.acceleration, Decimals);
    }
    if (!datum_.empty()) {
      line += ',';
      if (row.hasValue) line += datum_;
    }
    line += "\r\n";
    out_.Commit();
  }

 private:
  const std::string datum_;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeCsvWriter(OutputStream& out, const ResultHeading& heading,
                                            const ListingClock& times) {
  return std::make_unique<CsvWriter>(out, heading, times);
}

}  // namespace tide
