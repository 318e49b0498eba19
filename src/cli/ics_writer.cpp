// An iCalendar file (RFC 5545) of the events: one VEVENT each at its UTC
// instant, summary "High 9.6 ft", the station as its location, and an id that
// stays the same when the calendar is made again, so a calendar program that
// imports it again replaces the events instead of doubling them.
#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "cli/result_writer.hpp"
#include "cli/stream_result_writer.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/value_text.hpp"
#include "core/program_version.hpp"
#include "tables/ics_text.hpp"

namespace tide {

namespace {

// Whatever is neither "metres" nor "knots" is written as ft.
std::string UnitAbbreviationOf(const std::string& units) {
  if (units == "metres") return "m";
  if (units == "knots") return "kn";
  return "ft";
}

// The constructor writes the calendar's header, Row one complete VEVENT and End the closing line.
// Row keeps a count per event word within the current UTC day for the ids, so rows must come in
// time order: a day that came back would start its counts again.
class IcsWriter : public StreamResultWriter {
 public:
  IcsWriter(OutputStream& out, const ResultHeading& heading, const ListingClock& times)
      : StreamResultWriter(out, heading.kind, times),
        heading_(heading),
        stamp_(IcsUtcTime(UtcSecond(std::chrono::seconds(std::time(nullptr))))) {
    // Checked before the header is put in the buffer, so a refused listing leaves no half calendar
    // behind.
    if (!times.Zone().StandardOffset()) {
      throw UsageError(
          "--format ics needs the station's offset from UTC: give --utc-offset for a station "
          "file");
    }
    std::string& text = out_.Buffer();
    text += IcsLine("BEGIN:VCALENDAR");
    text += IcsLine("VERSION:2.0");
    text += IcsLine("PRODID:-//tidepred//tidepred " + std::string(ProgramVersion) + "//EN");
    text += IcsLine("CALSCALE:GREGORIAN");
    text += IcsLine("METHOD:PUBLISH");
    text += IcsLine("X-WR-CALNAME:" + IcsText("Tides at " + heading.station));
    out_.Commit();
  }

  void Row(const ResultRow& row) override {
    // The id and DTSTART both use this rounded second, so they cannot disagree.
    const UtcSecond utc = times_.NearestSecond(row.time);
    // The first eight characters of the UTC time are its date, as in 20240131.
    const std::string day = IcsUtcTime(utc).substr(0, 8);
    if (day != day_) {
      day_ = day;
      ordinals_.clear();
    }
    // Counts from 1: the second "high" of a day gets 2, while a "low" between them has its own
    // count.
    const int ordinal = ++ordinals_[std::string(row.event)];
    std::string summary = IcsSummaryWord(row.event);
    std::string description = summary;
    // The summary is short and the description exact: 2.917 metres gives "2.9 m" in one and "2.917
    // metres" in the other, followed by the datum if there is one. Rows without a value keep the
    // bare word in both.
    if (row.hasValue) {
      const std::string units = UnitAbbreviationOf(heading_.units);
      summary += ' ';
      AppendFixed(summary, row.value, 1);
      summary += " " + units;
      description += ": ";
      AppendFixed(description, row.value, 3);
      description += " " + heading_.units;
      if (!heading_.datum.empty()) description += " above " + heading_.datum;
    }
    std::string& text = out_.Buffer();
    text += IcsLine("BEGIN:VEVENT");
    text += IcsLine("UID:" + IcsEventUid(heading_.key, row.event, utc, ordinal));
    text += IcsLine("DTSTAMP:" + stamp_);
    text += IcsLine("DTSTART:" + IcsUtcTime(utc));
    text += IcsLine("SUMMARY:" + IcsText(summary));
    text += IcsLine("DESCRIPTION:" + IcsText(description));
    text += IcsLine("LOCATION:" + IcsText(heading_.station));
    // Written only with both coordinates, since GEO takes a pair. Its semicolon separates the two
    // numbers, so the line does not go through IcsText as the free text does.
    if (heading_.latitude && heading_.longitude) {
      std::string geo = "GEO:";
      AppendFixed(geo, *heading_.latitude, 5);
      geo += ';';
      AppendFixed(geo, *heading_.longitude, 5);
      text += IcsLine(geo);
    }
    // Transparent events do not mark the user's time as busy.
    text += IcsLine("TRANSP:TRANSPARENT");
    text += IcsLine("END:VEVENT");
    out_.Commit();
  }

  void End() override {
    out_.Write(IcsLine("END:VCALENDAR"));
    out_.Flush();
  }

 private:
  // A copy, because Row still reads it after the constructor has returned.
  const ResultHeading heading_;
  const std::string stamp_;  // when the file was made
  // The UTC date of the last row, empty before the first, so the first row starts a fresh count.
  std::string day_;
  std::map<std::string, int> ordinals_;  // of each kind within day_
};

}  // namespace

std::unique_ptr<ResultWriter> MakeIcsWriter(OutputStream& out, const ResultHeading& heading,
                                            const ListingClock& times) {
  return std::make_unique<IcsWriter>(out, heading, times);
}

}  // namespace tide
