// tidepred calendar STATION [MONTH]: a month's tide table as a printed one:
// a row a day with its highs and lows, sunrise and sunset and the moon's
// phase; text on 80 columns, an HTML page, or an iCalendar file of the
// month's events.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calendar/civil_date.hpp"
#include "cli/command_arguments.hpp"
#include "cli/command_results.hpp"
#include "cli/command_station.hpp"
#include "cli/command_table.hpp"
#include "cli/date_range.hpp"
#include "cli/event_listing.hpp"
#include "cli/listing_clock.hpp"
#include "cli/prediction_help.hpp"
#include "cli/present_time.hpp"
#include "cli/range_command.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/joined_text.hpp"
#include "tables/month_table.hpp"
#include "tables/sky_rows.hpp"

namespace tide {

namespace {

constexpr auto UsageText = JoinText(
    "Usage: tidepred calendar STATION [MONTH] [options]\n"
    "\n"
    "A month's tide table: a row a day with its highs and lows (for a current\n"
    "its maximum floods and ebbs and slack water), sunrise and sunset and the\n"
    "moon's phase.\n"
    "\n",
    StationOperandHelp,
    "  MONTH                YYYY-MM; default this month, the station's own\n"
    "  --format FORMAT      text (default, 80 columns), html (a page to print)\n"
    "                       or ics (an iCalendar file of the month's events)\n",
    PredictionOptionsHelp);
constexpr std::string_view Usage = UsageText.View();

enum class CalendarFormat { Text, Html, Ics };

CalendarFormat ReadCalendarFormat(const ReadArguments& read) {
  const std::optional<std::string> format = read.Value("format");
  if (!format || *format == "text") return CalendarFormat::Text;
  if (*format == "html") return CalendarFormat::Html;
  if (*format == "ics") return CalendarFormat::Ics;
  throw UsageError("--format '" + *format + "' is not text, html or ics");
}

// "2026-07": the month, else a UsageError.
std::pair<int, int> ReadMonth(const std::string& text) {
  bool shaped = text.size() == 7 && text[4] == '-';
  for (std::size_t k = 0; shaped && k < text.size(); ++k) {
    shaped = k == 4 || (text[k] >= '0' && text[k] <= '9');
  }
  // Digits alone, as checked.
  const auto digits = [&text](std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t k = from; k < from + count; ++k) value = value * 10 + (text[k] - '0');
    return value;
  };
  const int year = shaped ? digits(0, 4) : 0;
  const int month = shaped ? digits(5, 2) : 0;
  if (!shaped || year < 1 || month < 1 || month > 12) {
    throw UsageError("MONTH '" + text + "' is not a month: expected YYYY-MM");
  }
  return {year, month};
}

char MarkOf(TideEventKind kind) {
  switch (kind) {
    case TideEventKind::High:
      return 'H';
    case TideEventKind::Low:
      return 'L';
    case TideEventKind::MaxFlood:
      return 'F';
    case TideEventKind::MaxEbb:
      return 'E';
    case TideEventKind::MinFlood:
      return 'f';
    case TideEventKind::MinEbb:
      return 'e';
    case TideEventKind::SlackToEbb:
    case TideEventKind::SlackToFlood:
      break;
  }
  return 'S';
}

std::string AbbreviationOf(const std::string& units) {
  if (units == "metres") return "m";
  if (units == "knots") return "kn";
  return "ft";
}

std::string WhatText(const StationRecord& station) {
  const bool current = IsCurrentStation(station.station.data);
  std::string what = std::string(current ? "currents" : "heights") + " in " + station.units.name;
  if (station.station.heightsFromMeanSeaLevel) return what + " relative to mean sea level";
  if (station.units.datum == StationFileDatum) return what + " above the station file's datum";
  if (!station.units.datum.empty()) what += " above " + station.units.datum;
  return what;
}

std::vector<MonthDay> DaysOf(const StationRecord& station, const DateRangeModel& range,
                             const DateArguments& dates, bool sky) {
  const ListingClock times(range.start, station.zone);
  std::map<std::int64_t, MonthDay> days;
  for (CivilDate d = dates.from;; d = CivilFromDays(DaysFromCivil(d) + 1)) {
    days[DaysFromCivil(d)].date = d;
    if (d == dates.to) break;
  }
  const auto dayOf = [&](double modelTime) -> std::pair<MonthDay*, ClockTime> {
    const ZonedTime shown = times.ToMinute(range.ListingHours(modelTime));
    const auto found = days.find(DaysFromCivil(shown.time.date));
    return {found == days.end() ? nullptr : &found->second,
            ClockTime{shown.time.hour, shown.time.minute}};
  };
  if (!range.FlatWhenPrinted(station.units.factor)) {
    for (const TideEvent& e : range.Events()) {
      const auto [day, clock] = dayOf(e.time);
      if (!day) continue;
      const bool slack =
          e.kind == TideEventKind::SlackToEbb || e.kind == TideEventKind::SlackToFlood;
      day->events.push_back(
          {clock, MarkOf(e.kind),
           slack ? std::nullopt : std::optional<double>(station.units.Value(e.value))});
    }
  }
  if (sky) {
    const ResolvedStation& s = station.station;
    for (const TimedSkyEvent& e :
         SkyEventsBetween({true, true}, {*s.latitude, *s.longitude}, range.ModelTime(range.begin),
                          range.ModelTime(range.end))) {
      const auto [day, clock] = dayOf(e.time);
      if (!day) continue;
      switch (e.kind) {
        case SkyEventKind::Sunrise:
          day->sunrise = clock;
          break;
        case SkyEventKind::Sunset:
          day->sunset = clock;
          break;
        case SkyEventKind::Moonrise:
        case SkyEventKind::Moonset:
          break;
        default:
          day->phase = std::string(SkyEventWord(e.kind));
          day->phaseTime = clock;
      }
    }
  }
  std::vector<MonthDay> list;
  for (auto& [key, day] : days) list.push_back(std::move(day));
  return list;
}

int RunCalendar(std::span<const std::string> args, CommandOutput& output) {
  OutputStream& out = output.results;
  const std::vector<OptionRule> rules = PredictionOptionRules();
  const std::optional<RangeArguments> arguments = ReadRangeArguments(args, rules, Usage, out);
  if (!arguments) return ExitSuccess;
  const ReadArguments& read = arguments->read;
  if (read.operands.size() > 2) {
    throw SyntaxError("one operand too many: '" + read.operands[2] + "'");
  }
  const CalendarFormat format = ReadCalendarFormat(read);
  const std::optional<std::pair<int, int>> given =
      read.operands.size() == 2 ? std::optional(ReadMonth(read.operands[1])) : std::nullopt;

  const StationRecord station =
      PrepareStation(read.operands[0], arguments->options, output);
  RefuseOverflowingStation(station, "print");
  const CivilDate today = DisplayToday(station.zone);
  const auto [year, month] = given.value_or(std::pair{today.year, today.month});
  const DateArguments dates{{year, month, 1}, {year, month, DaysInMonth(year, month)}};
  const DateRangeModel range = SetUpDateRange(station, dates);
  if (format == CalendarFormat::Ics) {
    WriteCommandResults(station, range.start, ResultKind::Events, OutputFormat::Ics, out,
                        [&](ResultWriter& writer) { WriteEvents(range, station.units, writer); });
    return ExitSuccess;
  }
  const ResolvedStation& s = station.station;
  MonthHeading heading;
  heading.station = s.name;
  heading.month = MonthTitle(year, month);
  heading.what = WhatText(station);
  heading.zone = "Times in " + station.zone.Description();
  heading.units = AbbreviationOf(station.units.name);
  heading.current = IsCurrentStation(s.data);
  heading.sky = s.latitude && s.longitude;
  const std::vector<MonthDay> days = DaysOf(station, range, dates, heading.sky);
  out.Write(format == CalendarFormat::Html ? MonthHtml(heading, days) : MonthText(heading, days));
  out.Flush();
  return ExitSuccess;
}

}  // namespace

const CommandEntry& CalendarCommand() {
  static const CommandEntry entry{"calendar", "STATION [MONTH]",
                                  "a month's tide table, with sun and moon", Usage, RunCalendar};
  return entry;
}

}  // namespace tide
