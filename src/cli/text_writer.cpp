// An aligned table for people: the station, a line saying what is listed in
// which units and clock, then one row per event or value, times to the minute
// and values to two decimals (rate and acceleration to three, as the
// given-times product shows them).
#include <memory>
#include <string>

#include "cli/result_writer.hpp"
#include "cli/stream_result_writer.hpp"
#include "cli/time_text.hpp"
#include "command_kit/value_text.hpp"
#include "station_service/subordinate_reference.hpp"
#include "tables/station_levels.hpp"

namespace tide {

namespace {

constexpr std::size_t NumberWidth = 10;

// " above MLLW"; heights relative to mean sea level because the chart datum
// has no published offset say so as they always have.
std::string AboveWhat(const ResultHeading& heading) {
  if (heading.datum.empty()) return "";
  if (heading.meanSeaLevel) return " relative to mean sea level";
  if (heading.datum == StationFileDatum) return " above the station file's datum";
  return " above " + heading.datum;
}

std::string WhatIsListed(const ResultHeading& heading) {
  const bool current = heading.current;
  switch (heading.kind) {
    case ResultKind::Events:
      return std::string(current ? "Maximum floods and ebbs and slack water"
                                 : "High and low waters") +
             " in " + heading.units + AboveWhat(heading);
    case ResultKind::Derivatives:
      return std::string(current ? "Currents" : "Heights") + " in " + heading.units +
             AboveWhat(heading) + ", rate in " + heading.units + " per hour, acceleration in " +
             heading.units + " per hour squared";
    case ResultKind::Values:
      break;
  }
  return std::string(current ? "Currents" : "Heights") + " in " + heading.units +
         AboveWhat(heading);
}

void AppendRight(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  out += text;
}

void AppendNumber(std::string& out, double value, int decimals) {
  std::string number;
  AppendFixed(number, value, decimals);
  AppendRight(out, number, NumberWidth);
}

}  // namespace

std::string ListingLine(const ResultHeading& heading, const ListingClock& times) {
  return WhatIsListed(heading) +
         (heading.constituents ? ", from " + std::to_string(*heading.constituents) + " constituents"
                               : "") +
         ", times in " + times.Zone().Description();
}

namespace {

class TextWriter : public StreamResultWriter {
 public:
  TextWriter(OutputStream& out, const ResultHeading& heading, const ListingClock& times)
      : StreamResultWriter(out, heading.kind, times), seconds_(heading.seconds) {
    std::string& text = out_.Buffer();
    text += heading.station + "\n";
    if (heading.reference) text += PredictedFromText(*heading.reference) + "\n";
    text += ListingLine(heading, times) + "\n\n";
    const std::size_t timeWidth =
        ReadableTimeWidth(times.ToMinute(UtcInstant(times.HourZero())), seconds_);
    text += "time";
    text.append(timeWidth - 4, ' ');
    AppendRight(text, heading.current ? "current" : "height", NumberWidth);
    if (kind_ == ResultKind::Events) text += "  event";
    if (kind_ == ResultKind::Derivatives) {
      AppendRight(text, "rate", NumberWidth);
      AppendRight(text, "accel.", NumberWidth);
    }
    text += '\n';
    out_.Commit();
  }

  void Row(const ResultRow& row) override {
    std::string& text = out_.Buffer();
    // A time that was given is shown as given; a computed one to the minute
    // as the dialog prints it.
    if (kind_ == ResultKind::Derivatives || seconds_) {
      AppendReadableTime(text, times_.ToSecond(row.time), seconds_);
    } else {
      AppendReadableTime(text, times_.ToMinute(row.time));
    }
    if (row.hasValue) {
      AppendNumber(text, row.value, 2);
    } else {
      text.append(NumberWidth, ' ');
    }
    if (kind_ == ResultKind::Events) {
      text += "  ";
      text += row.event;
    } else if (kind_ == ResultKind::Derivatives) {
      AppendNumber(text, row.rate, 3);
      AppendNumber(text, row.acceleration, 3);
    }
    text += '\n';
    out_.Commit();
  }

 private:
  const bool seconds_;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeTextWriter(OutputStream& out, const ResultHeading& heading,
                                             const ListingClock& times) {
  return std::make_unique<TextWriter>(out, heading, times);
}

}  // namespace tide
