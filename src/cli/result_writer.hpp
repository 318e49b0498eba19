#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/utc_instant.hpp"
#include "cli/listing_clock.hpp"
#include "command_kit/output_stream.hpp"
#include "station_service/subordinate_reference.hpp"

namespace tide {

enum class OutputFormat { Text, Csv, Json, Ics, Html };

// What a command lists: turning points and slack water, values at a step, or
// value, rate and acceleration at given times.
enum class ResultKind { Events, Values, Derivatives };

struct ResultHeading {
  std::string station;   // the name, UTF-8
  bool current = false;  // knots, flood positive
  std::string units;     // "feet", "metres", "knots"
  ResultKind kind = ResultKind::Values;
  // Heights relative to mean sea level, not to a chart datum (a catalogue
  // station whose datum has no offset); said in the text table's heading.
  bool meanSeaLevel = false;
  bool seconds = false;  // text times to the second (times given with seconds)
  // A subordinate station's reference, which its predictions come from.
  std::optional<SubordinateReference> reference = std::nullopt;
  // How many constituents the general harmonic model used; said in the text
  // heading and the JSON ("constituents") only where it answers.
  std::optional<int> constituents = std::nullopt;
  // What heights are above ("MLLW", "station file"); empty for currents.
  std::string datum = {};
  // What names the station in a calendar's ids: its catalogue id, else its name.
  std::string key = {};
  std::optional<double> latitude = std::nullopt;  // degrees north, where known
  std::optional<double> longitude = std::nullopt;
};

// One row; values in the heading's units, rate per hour, acceleration per
// hour squared. `event` is used by Events only; an event of the sun or the
// moon listed beside the tides has no value (an empty field, JSON null).
struct ResultRow {
  UtcInstant time;
  double value = 0;
  double rate = 0;
  double acceleration = 0;
  std::string_view event;
  bool hasValue = true;
};

// Writes rows as they come, in one of the formats; End() closes the document.
class ResultWriter {
 public:
  virtual ~ResultWriter() = default;
  virtual void Row(const ResultRow& row) = 0;
  virtual void End() = 0;
};

// Writes the heading at once. `times` outlives the writer.
std::unique_ptr<ResultWriter> MakeResultWriter(OutputFormat format, OutputStream& out,
                                               const ResultHeading& heading,
                                               const ListingClock& times);

// What the text heading's second line says: what is listed, in which units,
// from how many constituents, in which clock ("High and low waters in feet,
// times in America/New_York").
std::string ListingLine(const ResultHeading& heading, const ListingClock& times);

std::unique_ptr<ResultWriter> MakeTextWriter(OutputStream& out, const ResultHeading& heading,
                                             const ListingClock& times);
std::unique_ptr<ResultWriter> MakeCsvWriter(OutputStream& out, const ResultHeading& heading,
                                            const ListingClock& times);
std::unique_ptr<ResultWriter> MakeHtmlWriter(OutputStream& out, const ResultHeading& heading,
                                             const ListingClock& times);
std::unique_ptr<ResultWriter> MakeJsonWriter(OutputStream& out, const ResultHeading& heading,
                                             const ListingClock& times);
// Events only: an iCalendar file, one event per row. Throws UsageError when
// the times' offset from UTC is not known.
std::unique_ptr<ResultWriter> MakeIcsWriter(OutputStream& out, const ResultHeading& heading,
                                            const ListingClock& times);

}  // namespace tide
