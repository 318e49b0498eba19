// One JSON object: the station's name, kind, units, the datum of heights, what a subordinate
// station is predicted from, and time zone, then the rows as an array ("events" or "values") of
// objects whose fields are named as the CSV columns.
#include <memory>
#include <string>

#include "cli/result_writer.hpp"
#include "cli/stream_result_writer.hpp"
#include "cli/time_text.hpp"
#include "command_kit/json_text.hpp"
#include "station_service/subordinate_reference.hpp"

namespace tide {

namespace {

constexpr int Decimals = 3;

// The constructor opens the object and its array, Row adds one element and End closes both, so the
// text is valid JSON only once End has run. Rows are passed on as they come and not collected.
class JsonWriter : public StreamResultWriter {
 public:
  JsonWriter(OutputStream& out, const ResultHeading& heading, const ListingClock& times)
      : StreamResultWriter(out, heading.kind, times) {
    std::string& text = out_.Buffer();
    text += "{\"station\":";
    AppendJsonString(text, heading.station);
    text += ",\"kind\":";
    text += heading.current ? "\"current\"" : "\"tide\"";
    text += ",\"units\":";
    AppendJsonString(text, heading.units);
    // The key is left out rather than written empty; readers must expect it to be missing, as with
    // predictedFrom and constituents.
    if (!heading.datum.empty()) {
      text += ",\"datum\":";
      AppendJsonString(text, heading.datum);
    }
    if (heading.reference) {
      text += ",\"predictedFrom\":{\"station\":";
      AppendJsonString(text, heading.reference->name);
      text += ",\"id\":";
      AppendJsonString(text, heading.reference->id);
      text += ",\"by\":";
      AppendJsonString(text, DifferencesText(heading.reference->current));
      text += '}';
    }
    text += ",\"timeZone\":";
    AppendJsonString(text, times.Zone().Description());
    if (heading.constituents) text += ",\"constituents\":" + std::to_string(*heading.constituents);
    // Derivatives also go under "values"; their rows differ only by the added rate and
    // acceleration.
    text += kind_ == ResultKind::Events ? ",\"events\":[" : ",\"values\":[";
    out_.Commit();
  }

  void Row(const ResultRow& row) override {
    std::string& text = out_.Buffer();
    // The comma goes before each row but the first, because a row cannot know whether another
    // follows and JSON allows no comma after the last.
    text += first_ ? "\n{\"time\":\"" : ",\n{\"time\":\"";
    first_ = false;
    AppendIsoTime(text, times_.ToSecond(row.time));
    text += "\",\"value\":";
    if (row.hasValue) {
      AppendJsonNumber(text, row.value, Decimals);
    } else {
      // A null keeps a sunrise or a moon phase apart from a real height of 0.
      text += "null";
    }
    if (kind_ == ResultKind::Events) {
      text += ",\"event\":";
      AppendJsonString(text, row.event);
    } else if (kind_ == ResultKind::Derivatives) {
      text += ",\"rate\":";
      AppendJsonNumber(text, row.rate, Decimals);
      text += ",\"acceleration\":";
      AppendJsonNumber(text, row.acceleration, Decimals);
    }
    text += '}';
    out_.Commit();
  }

  void End() override {
    // Without rows the array closes at once as "[]"; otherwise the bracket goes on a line of its
    // own after the last row.
    out_.Write(first_ ? "]}\n" : "\n]}\n");
    out_.Flush();
  }

 private:
  bool first_ = true;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeJsonWriter(OutputStream& out, const ResultHeading& heading,
                                             const ListingClock& times) {
  return std::make_unique<JsonWriter>(out, heading, times);
}

}  // namespace tide
