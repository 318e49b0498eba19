// tidepred stations [TEXT...]: the catalogue search of `tidepred-station find`,
// with its rows.
#include <array>
#include <span>

#include "catalogue/search_options.hpp"
#include "catalogue/station_rows.hpp"
#include "catalogue/station_search.hpp"
#include "cli/command_arguments.hpp"
#include "cli/command_table.hpp"
#include "cli/installed_catalogue.hpp"
#include "command_kit/argument_reader.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/number_argument.hpp"

namespace tide {

namespace {

constexpr std::string_view Usage =
    "Usage: tidepred stations [TEXT...] [--near LAT,LON] [--kind KIND] [--limit N]\n"
    "\n"
    "The catalogue stations whose name, locality, region, country or id contain\n"
    "every word, best matches first (the search of tidepred-station find): one row\n"
    "each with the id, kind, name, place, country, latitude and longitude. The id\n"
    "or the words serve as STATION of the other commands.\n"
    "\n"
    "  TEXT               words, without regard to case or accents; none: all\n"
    "  --near LAT,LON     nearest first, with the distance (decimal degrees)\n"
    "  --kind KIND        tide or current stations only\n"
    "  --limit N          at most N rows (default 20; 0: all)\n"
    "\n"
    "Exit status 0, 1 when no station matches, 2 for a wrong argument.\n";

constexpr std::array<OptionRule, 3> Rules{{{"near", true}, {"kind", true}, {"limit", true}}};
std::pair<double, double> ReadPosition(const std::string& text) {
  const auto parts = PositionParts(text);
  if (!parts) throw UsageError("--near '" + text + "' is not LAT,LON in decimal degrees");
  const double latitude = ReadNumberArgument(parts->first, "--near latitude");
  const double longitude = ReadNumberArgument(parts->second, "--near longitude");
  if (const auto fault = PositionFault(latitude, longitude)) {
    throw UsageError("--near '" + text + "' " + std::string(*fault));
  }
  return {latitude, longitude};
}

StationQuery ReadQuery(const ReadArguments& read) {
  StationQuery query;
  query.words = read.operands;
  if (const auto near = read.Value("near")) query.near = ReadPosition(*near);
  if (const auto kind = read.Value("kind")) {
    query.kind = KindNamed(*kind);
    if (!query.kind) throw UsageError("--kind '" + *kind + "' is not tide or current");
  }
  return query;
}

std::size_t ReadLimit(const ReadArguments& read) {
  const auto text = read.Value("limit");
  if (!text) return DefaultMatchLimit;
  if (*text == "0") return 0;
  return static_cast<std::size_t>(ReadCountArgument(*text, "--limit", 1000000000));
}

int RunStations(std::span<const std::string> args, OutputStream& out) {
  const std::optional<ReadArguments> given = ReadArgumentsOrHelp(args, Rules, Usage, out);
  if (!given) return ExitSuccess;
  const ReadArguments& read = *given;
  const StationQuery query = ReadQuery(read);
  const std::size_t limit = ReadLimit(read);
  const Catalogue catalogue =
      ReadInstalledCatalogue("no catalogue to search", CatalogueContent::Descriptions);
  const std::vector<StationMatch> matches = FindStations(catalogue, query);
  if (matches.empty()) throw WorkFailure("no station matches " + DescribeQuery(query));
  const std::size_t shown = ShownMatches(matches.size(), limit);
  out.Write(StationRows(std::span(matches).first(shown)));
  out.Flush();
  if (shown < matches.size()) {
    const std::string more = "tidepred stations: " + MoreMatchesLine(matches.size() - shown) + "\n";
    std::fwrite(more.data(), 1, more.size(), stderr);
  }
  return ExitSuccess;
}

}  // namespace

const CommandEntry& StationsCommand() {
  static const CommandEntry entry{"stations", "[TEXT...]",
                                  "find catalogue stations, as tidepred-station find", Usage,
                                  RunStations};
  return entry;
}

}  // namespace tide
