// tidepred now STATION: the height (or the current) at this minute, rising or
// falling and how fast, and the previous and next high and low (slack water,
// maximum flood and ebb for a current) with how long until each.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "calendar/civil_date.hpp"
#include "cli/command_arguments.hpp"
#include "cli/command_station.hpp"
#include "cli/command_table.hpp"
#include "cli/date_argument.hpp"
#include "cli/event_listing.hpp"
#include "cli/format_option.hpp"
#include "cli/listing_clock.hpp"
#include "cli/prediction_help.hpp"
#include "cli/present_time.hpp"
#include "cli/time_text.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/joined_text.hpp"
#include "command_kit/json_text.hpp"
#include "command_kit/value_text.hpp"
#include "engine/utc_model_axis.hpp"
#include "engine/yearly_events.hpp"
#include "station_service/station_model.hpp"
#include "station_service/station_record.hpp"
#include "tables/tide_now.hpp"

namespace tide {

namespace {

// Joined at compile time from this command's own text and the help paragraphs shared with the
// other prediction commands, so a change to those shows here too.
constexpr auto UsageText = JoinText(
    "Usage: tidepred now STATION [options]\n"
    "\n"
    "The height (or the current, flood or ebb, and its direction) at this\n"
    "minute, rising or falling and how fast, and the previous and the next high\n"
    "and low (slack water, maximum flood and ebb for a current) with how long\n"
    "until each.\n"
    "\n",
    StationOperandHelp,
    "  --time DATETIME      as if it were then: YYYY-MM-DD HH:MM[:SS] or\n"
    "                       YYYY-MM-DDTHH:MM[:SS] in the clock of the options\n"
    "  --format FORMAT      text (default), csv (time,value,rate,event,minutes)\n"
    "                       or json\n",
    PredictionOptionsHelp);
constexpr std::string_view Usage = UsageText.View();

// What a glance shows, ready for any format.
struct NowRow {
  // CSV and JSON print this time, the text form prints `minute`.
  ZonedTime time;
  ZonedTime minute;  // as the events command's text shows it
  double value = 0;
  std::string event;  // "high", "max flood", ...
  long minutes = 0;   // from now, negative before
};

// The writers only format what stands here: values are already in the station's units, and an
// empty `trend` or `direction` tells them to leave that part out.
struct NowView {
  ZonedTime time;
  ZonedTime minute;
  double value = 0;
  double rate = 0;
  std::string state;                // "rising", "falling"; "flood", "ebb" or "slack" for a current
  std::string trend;                // a current's "strengthening" or "weakening"
  std::optional<double> direction;  // degrees true, a current's flood or ebb
  std::vector<NowRow> rows;
};

// Matches the full unit names that ReadUnits gives back; a name other than metres or knots, feet
// included, ends as "ft".
std::string UnitAbbreviationOf(const std::string& units) {
  if (units == "metres") return "m";
  if (units == "knots") return "kn";
  return "ft";
}

// "5 h 56 min ago", "in 13 min", "now".
std::string FromNowText(long minutes) {
  if (minutes == 0) return "now";
  // The sign is taken off first so that division and remainder work on a positive number: -356
  // becomes 356, then 5 h and 56 min, and the sign returns only as "ago". The hours are left out
  // below 60, while 120 reads "2 h 0 min".
  const long m = std::labs(minutes);
  std::string span = m >= 60 ? std::to_string(m / 60) + " h " : "";
  span += std::to_string(m % 60) + " min";
  return minutes < 0 ? span + " ago" : "in " + span;
}

// Does the conversions for the three output forms in one place, so that they cannot differ in
// units, rounding of minutes or choice of words.
NowView ViewOf(const StationRecord& station, const TideNow& now) {
  const bool current = IsCurrentStation(station.station.data);
  const ValueUnits& units = station.units;
  // Rounded from the epoch: a glance has no listing's first day.
  const ListingClock times(UtcSecond{}, station.zone);
  NowView view;
  view.time = times.ToSecond(now.time);
  // The present is cut down to a whole second and shown by the zone directly, while the events
  // below take their minute from the listing clock.
  view.minute = station.zone.Show(FloorToSecond(now.time));
  view.value = units.Value(now.at.value);
  // Only the factor applies to a rate: a constant shift of the values would not change how fast
  // they move.
  view.rate = now.at.rate * units.factor;
  if (current) {
    const double speed = now.at.value;
    // The sign of the unconverted speed decides, with no tolerance around zero: 0.004 is still
    // "flood", although the text form prints two decimals. Only an exact 0 is "slack", and then
    // the direction stays empty.
    view.state = speed > 0 ? "flood" : speed < 0 ? "ebb" : "slack";
    view.trend = Strengthening(now.at, true) ? "strengthening" : "weakening";
    if (speed != 0) {
      view.direction =
          speed > 0 ? station.station.data.floodAzimuth : station.station.data.ebbAzimuth;
    }
  } else {
    // A rate of exactly zero, as at a turning point, counts as rising.
    view.state = now.at.rate >= 0 ? "rising" : "falling";
  }
  // Previous events go in before the next ones, and the writers keep this order.
  for (const auto* list : {&now.previous, &now.next}) {
    for (const UtcEvent& e : *list) {
      // The difference of the times counts in hours, hence the factor 60: 0.22 h is 13.2 and
      // becomes 13 minutes. Rounding is to the nearest minute, so an event less than half a minute
      // away gets 0.
      view.rows.push_back({times.ToSecond(e.time), times.ToMinute(e.time), units.Value(e.value),
                           std::string(EventWord(e.kind)),
                           std::lround((e.time - now.time).count() * 60)});
    }
  }
  return view;
}

std::string StationHeading(const StationRecord& station) {
  std::string text = station.station.name + "\n";
  const bool current = IsCurrentStation(station.station.data);
  text += std::string(current ? "Currents" : "Heights") + " in " + station.units.name;
  // The mean sea level flag takes precedence over a named datum. With neither, the heading says
  // nothing of what the values are measured from.
  if (station.station.heightsFromMeanSeaLevel) {
    text += " relative to mean sea level";
  } else if (!station.units.datum.empty()) {
    text += station.units.datum == StationFileDatum ? " above the station file's datum"
                                                    : " above " + station.units.datum;
  }
  return text + ", times in " + station.zone.Description() + "\n";
}

// Writes the heading, the line for now and a line for each event, with the label column sized
// beforehand so that the times line up.
void WriteText(const StationRecord& station, const NowView& view, OutputStream& out) {
  const std::string unit = UnitAbbreviationOf(station.units.name);
  std::string& text = out.Buffer();
  text += StationHeading(station) + "\n";
  std::size_t width = 5;
  // 7 is the five characters of "last " or "next " plus a gap of two. For "high" the column is 11
  // wide, for "max flood" 16; the starting 5 is "now" with the same gap.
  for (const NowRow& row : view.rows) width = std::max(width, row.event.size() + 7);
  const auto label = [&](std::string name) {
    // resize would also cut a longer name, so the width must cover the longest label before the
    // first call.
    name.resize(width, ' ');
    text += name;
  };
  label("now");
  AppendReadableTime(text, view.minute);
  text += "  ";
  AppendFixed(text, view.value, 2);
  text += " " + unit + ", " + view.state;
  if (view.direction) {
    text += " ";
    AppendFixed(text, *view.direction, 0);
    text += "\u00b0";
  }
  // For a height the trend is empty and the line reads "falling, 0.50 ft an hour"; for a current
  // it reads "strengthening 0.50 kn an hour".
  text += ", " + (view.trend.empty() ? std::string() : view.trend + " ");
  // The sign is dropped because the words before the number already tell which way the change
  // goes.
  AppendFixed(text, std::fabs(view.rate), 2);
  text += " " + unit + " an hour\n";
  for (const NowRow& row : view.rows) {
    label((row.minutes <= 0 ? "last " : "next ") + row.event);
    AppendReadableTime(text, row.minute);
    text += "  ";
    AppendFixed(text, row.value, 2);
    text += " " + unit + "  " + FromNowText(row.minutes) + "\n";
  }
  out.Commit();
}

// The datum column appears in the heading line and in the rows under the same condition, so the
// number of fields agrees throughout.
void WriteCsv(const StationRecord& station, const NowView& view, OutputStream& out) {
  const bool datum = !station.units.datum.empty();
  std::string& text = out.Buffer();
  text += std::string("time,value,rate,event,minutes") + (datum ? ",datum" : "") + "\r\n";
  // `rate` is a pointer so that null can leave the field empty while its commas stay: an event row
  // runs "1.234,,high,13" after the time.
  const auto line = [&](const ZonedTime& time, double value, const double* rate,
                        const std::string& event, long minutes) {
    AppendIsoTime(text, time);
    text += ',';
    AppendFixed(text, value, 3);
    text += ',';
    if (rate) AppendFixed(text, *rate, 3);
    text += "," + event + "," + std::to_string(minutes);
    if (datum) text += "," + station.units.datum;
    text += "\r\n";
  };
  // The present comes first, ahead of the previous events, so the rows are not in order of time.
  line(view.time, view.value, &view.rate, "now", 0);
  for (const NowRow& row : view.rows) line(row.time, row.value, nullptr, row.event, row.minutes);
  out.Commit();
}

// Keys without a value (datum, trend, direction) are left out rather than written as null, so a
// reader must test for them.
void WriteJson(const StationRecord& station, const NowView& view, OutputStream& out) {
  std::string& text = out.Buffer();
  text += "{\"station\":";
  AppendJsonString(text, station.station.name);
  text += ",\"kind\":";
  text += IsCurrentStation(station.station.data) ? "\"current\"" : "\"tide\"";
  text += ",\"units\":";
  AppendJsonString(text, station.units.name);
  if (!station.units.datum.empty()) {
    text += ",\"datum\":";
    AppendJsonString(text, station.units.datum);
  }
  text += ",\"timeZone\":";
  AppendJsonString(text, station.zone.Description());
  // The quotes around the times are written by hand here, since AppendIsoTime adds the bare time
  // to the text.
  text += ",\"time\":\"";
  AppendIsoTime(text, view.time);
  text += "\",\"value\":";
  AppendJsonNumber(text, view.value, 3);
  text += ",\"rate\":";
  AppendJsonNumber(text, view.rate, 3);
  text += ",\"state\":";
  AppendJsonString(text, view.state);
  if (!view.trend.empty()) {
    text += ",\"trend\":";
    AppendJsonString(text, view.trend);
  }
  if (view.direction) {
    text += ",\"direction\":";
    AppendJsonNumber(text, *view.direction, 1);
  }
  text += ",\"events\":[";
  for (std::size_t k = 0; k < view.rows.size(); ++k) {
    const NowRow& row = view.rows[k];
    // The comma goes before each object but the first, which leaves none trailing; each event
    // starts on a line of its own.
    text += k == 0 ? "\n{\"time\":\"" : ",\n{\"time\":\"";
    AppendIsoTime(text, row.time);
    text += "\",\"value\":";
    AppendJsonNumber(text, row.value, 3);
    text += ",\"event\":";
    AppendJsonString(text, row.event);
    text += ",\"minutes\":" + std::to_string(row.minutes) + "}";
  }
  // An empty list closes on the same line as "[]}".
  text += view.rows.empty() ? "]}\n" : "\n]}\n";
  out.Commit();
}

// Checks what can be judged from the arguments alone before it prepares the station, so a mistyped
// option is reported without looking a station up.
int RunNow(std::span<const std::string> args, CommandOutput& output) {
  OutputStream& out = output.results;
  constexpr std::array<OptionRule, 1> own{{{"time", true}}};
  const std::vector<OptionRule> rules = PredictionOptionRules(own);
  const std::optional<ReadArguments> given = ReadArgumentsOrHelp(args, rules, Usage, out);
  if (!given) return ExitSuccess;
  const ReadArguments& read = *given;
  constexpr std::array<std::string_view, 1> names{"STATION"};
  CheckOperandCount(read, 1, 1, names);
  const PredictionOptions options = ReadPredictionOptions(read);
  const OutputFormat format = ReadFormatOption(read);
  const std::optional<std::string> timeText = read.Value("time");
  // Only the calendar reading is parsed here. Turning it into an instant needs the station's zone
  // and waits until the station is prepared.
  const std::optional<CivilTime> reading =
      timeText ? std::optional<CivilTime>(ReadDateTimeArgument(*timeText, "--time")) : std::nullopt;

  const StationRecord station = PrepareStation(read.operands[0], options, output);
  RefuseOverflowingStation(station, "print");
  // `timeText` is dereferenced only when `reading` is set, which implies that the option was
  // given.
  const UtcInstant time = reading ? station.zone.Read(*reading, "--time '" + *timeText + "'")
                                  : StationNow(station.zone);
  // The neighbouring years are needed around New Year: at 00:10 UTC on 1 January 2025 the previous
  // high lies in 2024, so the model spans 2024 to 2026. The year is the UTC one, as the model
  // counts, not the station's.
  const int year = UtcYearOf(ModelHours(time));
  const std::unique_ptr<TideModel> model = MakeStationModel(station, year - 1, year + 1);
  const NowView view = ViewOf(station, TideAround(*model, time));
  // Ics and Html, which this command's usage does not offer, share the text form.
  switch (format) {
    case OutputFormat::Csv:
      WriteCsv(station, view, out);
      break;
    case OutputFormat::Json:
      WriteJson(station, view, out);
      break;
    case OutputFormat::Text:
    case OutputFormat::Ics:
    case OutputFormat::Html:
      WriteText(station, view, out);
      break;
  }
  out.Flush();
  return ExitSuccess;
}

}  // namespace

const CommandEntry& NowCommand() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid; its usage text views a constant of static storage.
  static const CommandEntry entry{"now", "STATION",
                                  "the tide at this minute, and the last and next", Usage, RunNow};
  return entry;
}

}  // namespace tide
