// A table for a web page: the text table's rows as HTML, the station and the
// text heading's line as its caption, each row's class its event's first word
// (high, low, max, min, slack, sunrise, moonset...) so that a page can style them. Times and values
// are the text table's own, to the minute and to two decimals.
#include <memory>
#include <string>

#include "cli/result_writer.hpp"
#include "cli/stream_result_writer.hpp"
#include "cli/time_text.hpp"
#include "command_kit/html_text.hpp"
#include "command_kit/value_text.hpp"
#include "station_service/subordinate_reference.hpp"

namespace tide {

namespace {

void AppendCell(std::string& out, std::string_view text, bool value = false) {
  out += value ? "<td class=\"value\">" : "<td>";
  out += EscapeHtml(text);
  out += "</td>";
}

void AppendNumberCell(std::string& out, double value, int decimals) {
  std::string number;
  AppendFixed(number, value, decimals);
  AppendCell(out, number, true);
}

class HtmlWriter : public StreamResultWriter {
 public:
  HtmlWriter(OutputStream& out, const ResultHeading& heading, const ListingClock& times)
      : StreamResultWriter(out, heading.kind, times), seconds_(heading.seconds) {
    std::string& text = out_.Buffer();
    text += "<table class=\"tides\">\n<caption>" + EscapeHtml(heading.station);
    if (heading.reference) text += "<br>" + EscapeHtml(PredictedFromText(*heading.reference));
    text += "<br>" + EscapeHtml(ListingLine(heading, times)) + "</caption>\n";
    text += "<thead><tr><th scope=\"col\">time</th><th scope=\"col\" class=\"value\">";
    text += heading.current ? "current" : "height";
    text += "</th>";
    if (kind_ == ResultKind::Events) text += "<th scope=\"col\">event</th>";
    if (kind_ == ResultKind::Derivatives) {
      text += "<th scope=\"col\" class=\"value\">rate</th><th scope=\"col\" class=\"value\">accel.</th>";
    }
    text += "</tr></thead>\n<tbody>\n";
    out_.Commit();
  }

  void Row(const ResultRow& row) override {
    std::string& text = out_.Buffer();
    const std::string_view event = row.event;
    text += "<tr";
    if (kind_ == ResultKind::Events && !event.empty()) {
      text += " class=\"" + EscapeHtml(event.substr(0, event.find(' '))) + "\"";
    }
    text += ">";
    std::string time;
    if (kind_ == ResultKind::Derivatives || seconds_) {
      AppendReadableTime(time, times_.ToSecond(row.time), seconds_);
    } else {
      AppendReadableTime(time, times_.ToMinute(row.time));
    }
    AppendCell(text, time);
    if (row.hasValue) {
      AppendNumberCell(text, row.value, 2);
    } else {
      AppendCell(text, "", true);  // the sun's and the moon's rows have no value
    }
    if (kind_ == ResultKind::Events) {
      AppendCell(text, event);
    } else if (kind_ == ResultKind::Derivatives) {
      AppendNumberCell(text, row.rate, 3);
      AppendNumberCell(text, row.acceleration, 3);
    }
    text += "</tr>\n";
    out_.Commit();
  }

  void End() override {
    out_.Write("</tbody>\n</table>\n");
    StreamResultWriter::End();
  }

 private:
  const bool seconds_;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeHtmlWriter(OutputStream& out, const ResultHeading& heading,
                                             const ListingClock& times) {
  return std::make_unique<HtmlWriter>(out, heading, times);
}

}  // namespace tide
