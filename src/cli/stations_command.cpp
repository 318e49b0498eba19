// tidepred stations [TEXT...]: the catalogue search of `tidepred-station find`,
// with its rows.
#include <algorithm>
#include <array>
#include <span>

#include "catalogue/position_text.hpp"
#include "catalogue/search_options.hpp"
#include "catalogue/station_rows.hpp"
#include "catalogue/station_search.hpp"
#include "cli/command_arguments.hpp"
#include "cli/command_table.hpp"
#include "cli/station_errors.hpp"
#include "command_kit/argument_reader.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/json_text.hpp"
#include "command_kit/number_argument.hpp"
#include "station_service/installed_catalogue.hpp"

namespace tide {

namespace {

// The 20 is typed into this text while ReadLimit uses DefaultMatchLimit, so the two have to be
// changed together.
constexpr std::string_view Usage =
    "Usage: tidepred stations [TEXT...] [--near LAT,LON] [--kind KIND] [--limit N]\n"
    "                         [--wide] [--format FORMAT]\n"
    "\n"
    "The catalogue stations whose name, locality, region, country or id contain\n"
    "every word, best matches first (the search and ranking of STATION and of\n"
    "tidepred-station find): one row each with the id, kind, name, place and\n"
    "country, cut to 80 columns on a terminal. The id or the words serve as\n"
    "STATION of the other commands.\n"
    "\n"
    "  TEXT               words, without regard to case or accents; none: all\n"
    "  --near LAT,LON     nearest first, with the distance: degrees as pasted,\n"
    "                     48.38,-4.49 or 48.38 -4.49 or 48.38N 4.49W\n"
    "  --kind KIND        tide or current stations only\n"
    "  -n, --limit N      at most N rows (default 20; 0: all)\n"
    "  --wide             whole values, with latitude and longitude (the form\n"
    "                     written when the output is no terminal)\n"
    "  --format FORMAT    text (default) or json: the stations' id, name, place,\n"
    "                     country, kind, position, zone and reference\n"
    "\n"
    "Exit status 0, 1 when no station matches, 2 for a wrong argument.\n";

// The flag says whether the option is followed by a value: wide is asked for with Has, the others
// with Value. The array's size is written out and must grow with a new rule.
constexpr std::array<OptionRule, 5> Rules{
    {{"near", true}, {"kind", true}, {"limit", true, 'n'}, {"wide", false}, {"format", true}}};

bool ReadJsonFormat(const ReadArguments& read) {
  const std::optional<std::string> format = read.Value("format");
  if (!format || *format == "text") return false;
  if (*format == "json") return true;
  throw UsageError("--format '" + *format + "' is not text or json");
}

// The comma comes first, so this can only follow a field already written. The name goes out
// unescaped and must be a plain literal; the text is escaped.
void AppendJsonField(std::string& out, std::string_view name, std::string_view text) {
  out += ",\"";
  out += name;
  out += "\":";
  AppendJsonString(out, text);
}

// One station of the list as JSON, with the fields a page needs to show it
// and to ask for it (the id serves as STATION).
void AppendStationJson(std::string& out, const StationMatch& match) {
  const CatalogueStation& station = *match.station;
  // The id opens the object without a comma, which lets each later field bring its own.
  out += "{\"id\":";
  AppendJsonString(out, station.ShownId());
  AppendJsonField(out, "name", station.name);
  AppendJsonField(out, "locality", station.locality);
  AppendJsonField(out, "region", station.region);
  AppendJsonField(out, "country", station.country);
  AppendJsonField(out, "kind", KindName(station.kind));
  out += ",\"latitude\":";
  AppendJsonNumber(out, station.latitude, 4);
  out += ",\"longitude\":";
  AppendJsonNumber(out, station.longitude, 4);
  AppendJsonField(out, "timeZone", station.timeZone);
  // The reference and the distance are left out, not written as null, when there are none, so a
  // reader has to test for them.
  if (station.subordinate) AppendJsonField(out, "reference", station.subordinate->referenceId);
  if (match.distanceKm) {
    out += ",\"distanceKm\":";
    AppendJsonNumber(out, *match.distanceKm, 2);
  }
  out += "}";
}

// {"stations":[...],"more":N}: the shown matches, and how many more match.
std::string StationsJson(std::span<const StationMatch> shown, std::size_t more) {
  std::string out = "{\"stations\":[";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The separator goes before each station, so the last has no comma after it, which JSON would
    // not allow.
    out += i == 0 ? "\n" : ",\n";
    AppendStationJson(out, shown[i]);
  }
  out += "\n],\"more\":" + std::to_string(more) + "}\n";
  return out;
}

// Gives a position or throws a UsageError. The second attempt serves only to find a more exact
// message; when it finds no fault, the general one at the end is used.
std::pair<double, double> ReadPosition(const std::string& text) {
  if (const std::optional<std::pair<double, double>> position = ReadPositionText(text)) {
    return *position;
  }
  // Not a position in any of the forms: say what is wrong where the text is
  // LAT,LON whose numbers lie off the globe.
  if (const auto parts = PositionParts(text)) {
    const double latitude = ReadNumberArgument(parts->first, "--near latitude");
    const double longitude = ReadNumberArgument(parts->second, "--near longitude");
    if (const auto fault = PositionFault(latitude, longitude)) {
      throw UsageError("--near '" + text + "' " + std::string(*fault));
    }
  }
  throw UsageError("--near '" + text +
                   "' is not a position: expected LAT,LON in degrees (48.38,-4.49 or 48.38N "
                   "4.49W)");
}

StationQuery ReadQuery(const ReadArguments& read) {
  StationQuery query;
  query.words = read.operands;
  // The words are checked before --near and --kind, so their problem is the one reported when
  // several arguments are wrong.
  if (const std::optional<std::string> problem = SearchWordsProblem(query.words)) {
    throw UsageError(*problem);
  }
  if (const auto near = read.Value("near")) query.near = ReadPosition(*near);
  if (const auto kind = read.Value("kind")) {
    query.kind = KindNamed(*kind);
    // An empty kind is also what a query without --kind has, so an unknown word has to stop here
    // or it would pass as no filter.
    if (!query.kind) throw UsageError("--kind '" + *kind + "' is not tide or current");
  }
  return query;
}

// Still fits a 32-bit int, whose largest value is 2147483647.
constexpr int LargestLimit = 1000000000;

std::size_t ReadLimit(const ReadArguments& read) {
  const auto text = read.Value("limit");
  if (!text) return DefaultMatchLimit;
  // 0 is a value of its own, meaning all, and is settled before the count is read.
  if (*text == "0") return 0;
  try {
    return static_cast<std::size_t>(ReadCountArgument(*text, "--limit", LargestLimit));
  } catch (const UsageError&) {
    // Replaces the count reader's message with one that also tells of 0.
    throw UsageError("--limit '" + *text + "' is not a whole number from 0 (all) to " +
                     std::to_string(LargestLimit));
  }
}

int RunStations(std::span<const std::string> args, CommandOutput& output) {
  OutputStream& out = output.results;
  // A position may be typed as two words, 48.38 -4.49. They are joined before the options are
  // read, or the second would arrive as an argument of its own.
  const std::vector<std::string> words = JoinNearPosition(args);
  const std::optional<ReadArguments> given = ReadArgumentsOrHelp(words, Rules, Usage, out);
  if (!given) return ExitSuccess;
  const ReadArguments& read = *given;
  // The format, query and limit are all read before the catalogue is opened, so a wrong argument
  // is reported without that work.
  const bool json = ReadJsonFormat(read);
  const StationQuery query = ReadQuery(read);
  const std::size_t limit = ReadLimit(read);
  const Catalogue catalogue =
      TakeStation(OpenInstalledSearch("no catalogue to search", query), output.messages);
  const std::vector<StationMatch> matches = FindStations(catalogue, query);
  // Thrown before anything is written, so the results stay empty and RunCommand returns status 1.
  if (matches.empty()) throw WorkFailure("no station matches " + DescribeQuery(query));
  // This must not exceed the number of matches: first(shown) would reach past the end and the
  // subtractions below would wrap round. With 25 matches and 20 shown, 5 are reported as more.
  const std::size_t shown = ShownMatches(matches.size(), limit);
  if (json) {
    // The whole answer, with the count of the others, in one document.
    out.Write(StationsJson(std::span(matches).first(shown), matches.size() - shown));
    out.Flush();
    return ExitSuccess;
  }
  // Output to a file or pipe gets whole values even without --wide; no width given to StationRows
  // means no cut.
  const bool wide = read.Has("wide") || !out.IsTerminal();
  out.Write(StationRows(std::span(matches).first(shown),
                        wide ? std::nullopt : std::optional<std::size_t>(TerminalColumns)));
  // Flushed before the note below, so that on a terminal showing both streams the rows come first.
  out.Flush();
  if (shown < matches.size()) {
    // A search by position describes the matches left out and may give no line; other searches
    // give only their number. The note goes to the messages, which keeps piped results to rows
    // alone.
    const std::optional<std::string> line =
        query.near ? MoreNearbyLine(std::span(matches).subspan(shown))
                   : std::optional<std::string>(MoreMatchesLine(matches.size() - shown));
    if (line) output.messages.Write("tidepred stations: " + *line + "\n");
  }
  return ExitSuccess;
}

}  // namespace

// The entry is built on the first call and lives to the end of the program, so the reference may
// be kept.
const CommandEntry& StationsCommand() {
  static const CommandEntry entry{"stations", "[TEXT...]",
                                  "find catalogue stations, as tidepred-station find", Usage,
                                  RunStations};
  return entry;
}

}  // namespace tide
