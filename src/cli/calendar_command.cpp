// tidepred calendar STATION [MONTH]: a month's tide table as a printed one:
// a row a day with its highs and lows, sunrise and sunset and the moon's
// phase; text on 80 columns, an HTML page, a PDF page to pin on a wall, or
// an iCalendar file of the month's events.
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/civil_date.hpp"
#include "cli/calendar_entry.hpp"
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
#include "command_kit/output_file.hpp"
#include "command_kit/output_sink.hpp"
#include "core/graphics_build.hpp"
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
    "  --format FORMAT      text (default, 80 columns), html (a page to print),\n"
    "                       pdf (one page to pin on a wall) or ics (an\n"
    "                       iCalendar file of the month's events)\n"
    "  -o, --output FILE    write to FILE instead of standard output; a name\n"
    "                       ending in .pdf, .html or .ics chooses that format;\n"
    "                       a PDF needs -o (FILE.pdf, or - for a pipe)\n"
    "  --paper SIZE         the PDF's paper: a4 (default) or letter\n",
    PredictionOptionsHelp);
// A view into UsageText, which lasts as long as the program, so CalendarUsage can hand it out
// freely.
constexpr std::string_view Usage = UsageText.View();

enum class CalendarFormat { Text, Html, Ics, Pdf };

struct CalendarFormatName {
  std::string_view name;
  CalendarFormat format;
  // Left empty where no ending asks for the format, as for text: EndsWith refuses an empty ending,
  // so FormatOfName never answers Text.
  std::string_view ending;  // of a file name that asks for it
};

constexpr std::array<CalendarFormatName, 4> CalendarFormatNames{{
    {"text", CalendarFormat::Text, ""},
    {"html", CalendarFormat::Html, ".html"},
    {"pdf", CalendarFormat::Pdf, ".pdf"},
    {"ics", CalendarFormat::Ics, ".ics"},
}};

constexpr std::array<OptionRule, 2> CalendarOwnRules{{
    {"output", true, 'o'},
    {"paper", true},
}};

// The text must be longer than the ending, so ".pdf" alone is no PDF name. The same test keeps the
// subtraction below from wrapping round on a short text.
bool EndsWith(std::string_view text, std::string_view ending) {
  return !ending.empty() && text.size() > ending.size() &&
         text.substr(text.size() - ending.size()) == ending;
}

// Case counts: "july.pdf" gives Pdf, while "july.PDF" and "july.txt" give nothing, which leaves
// the choice to --format or the text default.
std::optional<CalendarFormat> FormatOfName(std::string_view path) {
  for (const CalendarFormatName& f : CalendarFormatNames) {
    if (EndsWith(path, f.ending)) return f.format;
  }
  return std::nullopt;
}

// Where the table goes: "-" or nothing is the results.
struct CalendarOutput {
  CalendarFormat format = CalendarFormat::Text;
  // Kept as typed, so "-" and no -o at all stay apart: a PDF accepts the first and refuses the
  // second.
  std::optional<std::string> path;
  PaperSize paper = PaperSize::A4;
};

// The file name proposes a format and --format settles it. With -o july.html alone the answer is
// Html; adding --format ics is refused, while --format ics with -o july.txt passes, since that
// ending names no format.
CalendarFormat ReadCalendarFormat(const ReadArguments& read,
                                  const std::optional<std::string>& path) {
  const std::optional<std::string> format = read.Value("format");
  const std::optional<CalendarFormat> named =
      path && *path != "-" ? FormatOfName(*path) : std::nullopt;
  if (!format) return named.value_or(CalendarFormat::Text);
  for (const CalendarFormatName& f : CalendarFormatNames) {
    if (*format != f.name) continue;
    // A file name that says another format is a mistake, not a choice.
    if (named && *named != f.format) {
      throw UsageError("--format '" + *format + "' is not the format of -o '" + *path + "'");
    }
    return f.format;
  }
  throw UsageError("--format '" + *format + "' is not text, html, pdf or ics");
}

// The option is refused for any other format, even when it gives the default a4, so that it is not
// silently ignored.
PaperSize ReadPaper(const ReadArguments& read, CalendarFormat format) {
  const std::optional<std::string> paper = read.Value("paper");
  if (!paper) return PaperSize::A4;
  if (format != CalendarFormat::Pdf) throw UsageError("--paper is for a PDF (--format pdf)");
  if (*paper == "a4" || *paper == "A4") return PaperSize::A4;
  if (*paper == "letter") return PaperSize::Letter;
  throw UsageError("--paper '" + *paper + "' is not a4 or letter");
}

// A PDF on a terminal is noise that can upset it: it goes to a file or a pipe.
CalendarOutput ReadCalendarOutput(const ReadArguments& read, const OutputStream& results) {
  // The format is settled before the paper and the PDF checks, because both depend on it, and the
  // format itself may come from the path.
  CalendarOutput output;
  output.path = read.Value("output");
  output.format = ReadCalendarFormat(read, output.path);
  output.paper = ReadPaper(read, output.format);
  if (output.format == CalendarFormat::Pdf) {
    if (!output.path) throw SyntaxError("--format pdf needs -o FILE.pdf (or -o - for a pipe)");
    if (*output.path == "-" && results.IsTerminal()) {
      throw UsageError("-o -: will not write binary data to a terminal: give -o FILE or redirect");
    }
    // Catches --format pdf with a name such as "july" or "july.txt", whose ending names no format.
    // A name like "july.html" was already refused by ReadCalendarFormat.
    if (*output.path != "-" && !EndsWith(*output.path, ".pdf")) {
      throw UsageError("-o '" + *output.path + "': a PDF's file name must end in .pdf");
    }
  }
  return output;
}

// "2026-07": the month, else a UsageError.
std::pair<int, int> ReadMonth(const std::string& text) {
  // The length is tested first, so that text[4] and the fixed positions read below exist. "2026-7"
  // fails here, and the loop then does not run.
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
  // Month 13 and year 0000 have the right shape but are refused here. "2026-07" gives 2026 and 7.
  if (!shaped || year < 1 || month < 1 || month > 12) {
    throw UsageError("MONTH '" + text + "' is not a month: expected YYYY-MM");
  }
  return {year, month};
}

// Capitals mark the highs, lows and maximum currents, small letters the minimum flood and ebb.
// Both kinds of slack leave the switch and share 'S', whichever way the current turns.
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

// Any name other than metres or knots is shown as feet.
std::string AbbreviationOf(const std::string& units) {
  if (units == "metres") return "m";
  if (units == "knots") return "kn";
  return "ft";
}

// The first rule that fits wins: mean sea level, then the station file's own datum, then a named
// one, as in "heights in metres above MLLW". With an empty datum the text ends after the units.
std::string WhatText(const StationRecord& station) {
  const bool current = IsCurrentStation(station.station.data);
  std::string what = std::string(current ? "currents" : "heights") + " in " + station.units.name;
  if (station.station.heightsFromMeanSeaLevel) return what + " relative to mean sea level";
  if (station.units.datum == StationFileDatum) return what + " above the station file's datum";
  if (!station.units.datum.empty()) what += " above " + station.units.datum;
  return what;
}

// Builds one row for each date from dates.from to dates.to, then drops the tide and sky events
// into the row of the date they are shown on. With `sky` true the station must have both
// coordinates, as they are read without a test.
std::vector<MonthDay> DaysOf(const StationRecord& station, const DateRangeModel& range,
                             const DateArguments& dates, bool sky) {
  const ListingClock times(range.start, station.zone);
  std::map<std::int64_t, MonthDay> days;
  // Each day is entered before any event, so a day without events still gets its row. The end is
  // tested after the entry, which includes dates.to but needs dates.from not to be later. Stepping
  // by day number carries the date over month ends.
  for (CivilDate d = dates.from;; d = CivilFromDays(DaysFromCivil(d) + 1)) {
    days[DaysFromCivil(d)].date = d;
    if (d == dates.to) break;
  }
  // The date comes from the same shown time as the clock, so an event stands in the row of the day
  // its printed time belongs to. A null day means the date is outside the month, and the callers
  // below skip that event.
  const auto dayOf = [&](UtcInstant time) -> std::pair<MonthDay*, ClockTime> {
    const ZonedTime shown = times.ToMinute(time);
    const auto found = days.find(DaysFromCivil(shown.time.date));
    return {found == days.end() ? nullptr : &found->second,
            ClockTime{shown.time.hour, shown.time.minute}};
  };
  // When the range counts as flat at the printed units, no tide events are listed, but the days
  // and their sun and moon remain.
  if (!range.FlatWhenPrinted(station.units.factor)) {
    for (const UtcEvent& e : range.Events()) {
      const auto [day, clock] = dayOf(e.time);
      if (!day) continue;
      // Slack water carries its time without a value; the other kinds carry theirs in the
      // station's units.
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
         SkyEventsBetween({true, true}, {*s.latitude, *s.longitude}, range.Begin(), range.End())) {
      const auto [day, clock] = dayOf(e.time);
      if (!day) continue;
      switch (e.kind) {
        case SkyEventKind::Sunrise:
          day->sunrise = clock;
          break;
        case SkyEventKind::Sunset:
          day->sunset = clock;
          break;
        // Moonrise and moonset have no place in a row. They are named here to keep them out of the
        // default, which takes every other kind as a phase of the moon.
        case SkyEventKind::Moonrise:
        case SkyEventKind::Moonset:
          break;
        default:
          day->phase = std::string(SkyEventWord(e.kind));
          day->phaseTime = clock;
      }
    }
  }
  // The map is keyed by day number, so walking it gives the rows in date order.
  std::vector<MonthDay> list;
  for (auto& [key, day] : days) list.push_back(std::move(day));
  return list;
}

MonthHeading HeadingOf(const StationRecord& station, int year, int month) {
  const ResolvedStation& s = station.station;
  MonthHeading heading;
  heading.station = s.name;
  heading.month = MonthTitle(year, month);
  heading.what = WhatText(station);
  heading.zone = "Times in " + station.zone.Description();
  heading.units = AbbreviationOf(station.units.name);
  heading.current = IsCurrentStation(s.data);
  // Needs both coordinates. TableBytes passes this flag on to DaysOf, so the heading and the rows
  // agree on whether there is a sky, and DaysOf reads the coordinates only when they exist.
  heading.sky = s.latitude && s.longitude;
  return heading;
}

// The whole table's bytes in its format (a PDF only with a drawer).
std::string TableBytes(const StationRecord& station, const DateRangeModel& range,
                       const DateArguments& dates, const CalendarOutput& output,
                       MonthPdfDrawer drawPdf) {
  // The events go through the same writer as other listings, but into memory, so that this format
  // too comes back as bytes. It needs neither the heading nor the day rows.
  if (output.format == CalendarFormat::Ics) {
    MemoryOutput memory;
    OutputStream stream(memory);
    WriteCommandResults(station, range.start, ResultKind::Events, OutputFormat::Ics, stream,
                        [&](ResultWriter& writer) { WriteEvents(range, station.units, writer); });
    // Flushed before the bytes are taken, so that nothing still held in the stream is missing from
    // them.
    stream.Flush();
    return memory.Bytes();
  }
  const MonthHeading heading = HeadingOf(station, dates.from.year, dates.from.month);
  const std::vector<MonthDay> days = DaysOf(station, range, dates, heading.sky);
  if (output.format == CalendarFormat::Html) return MonthHtml(heading, days);
  if (output.format == CalendarFormat::Text) return MonthText(heading, days);
  // The drawer reports a missing font or a cairo failure as std::runtime_error; it becomes a
  // WorkFailure that starts with the output's name. The drawer must not be null here, which
  // RunCalendarCommand checks beforehand.
  try {
    return drawPdf(heading, days, output.paper);
  } catch (const std::runtime_error& error) {
    throw WorkFailure(output.path.value_or("-") + ": " + error.what());
  }
}

}  // namespace

std::string_view CalendarUsage() {
  return Usage;
}

// The operands, output options and month are checked before the station is prepared, so a mistyped
// option is reported without that work. The whole table is then built in memory before anything is
// written, so a failed drawing neither touches the output file nor leaves half a table.
int RunCalendarCommand(std::span<const std::string> args, CommandOutput& output,
                       MonthPdfDrawer drawPdf) {
  OutputStream& out = output.results;
  const std::vector<OptionRule> rules = PredictionOptionRules(CalendarOwnRules);
  const std::optional<RangeArguments> arguments = ReadRangeArguments(args, rules, Usage, out);
  if (!arguments) return ExitSuccess;
  const ReadArguments& read = arguments->read;
  if (read.operands.size() > 2) {
    throw SyntaxError("one operand too many: '" + read.operands[2] + "'");
  }
  const CalendarOutput where = ReadCalendarOutput(read, out);
  // Tested after the output options are read, since only they tell whether a PDF is wanted; the
  // other formats run without a drawer.
  if (where.format == CalendarFormat::Pdf && !drawPdf) {
    throw WorkFailure(std::string(GraphicsNotBuilt));
  }
  const std::optional<std::pair<int, int>> given =
      read.operands.size() == 2 ? std::optional(ReadMonth(read.operands[1])) : std::nullopt;

  const StationRecord station = PrepareStation(read.operands[0], arguments->options, output);
  RefuseOverflowingStation(station, "print");
  // Today depends on the station's zone, so the default month can be chosen only now: around
  // midnight at a month's end, two zones may be in different months.
  const CivilDate today = DisplayToday(station.zone);
  const auto [year, month] = given.value_or(std::pair{today.year, today.month});
  // The first to the last day, both included: 2026-02 gives the 1st to the 28th.
  const DateArguments dates{{year, month, 1}, {year, month, DaysInMonth(year, month)}};
  const DateRangeModel range = SetUpDateRange(station, dates);
  const std::string bytes = TableBytes(station, range, dates, where, drawPdf);
  if (where.path && *where.path != "-") {
    WriteWholeFile(*where.path, bytes);
  } else {
    out.Write(bytes);
    out.Flush();
  }
  return ExitSuccess;
}

namespace {

// With no drawer, --format pdf ends in the GraphicsNotBuilt message.
int RunCalendar(std::span<const std::string> args, CommandOutput& output) {
  return RunCalendarCommand(args, output, nullptr);
}

}  // namespace

const CommandEntry& CalendarCommand() {
  static const CommandEntry entry{CalendarCommandName, CalendarSynopsis, CalendarSummary, Usage,
                                  RunCalendar};
  return entry;
}

}  // namespace tide
