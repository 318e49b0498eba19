// tidepred stations [TEXT...]: the catalogue search of `tidepred-station find`,
// with its rows.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "catalogue/station_rows.hpp"
#include "catalogue/station_search.hpp"
#include "cli/argument_reader.hpp"
#include "cli/command_arguments.hpp"
#include "cli/command_errors.hpp"
#include "cli/command_table.hpp"
#include "cli/installed_catalogue.hpp"
#include "cli/number_argument.hpp"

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
constexpr std::size_t DefaultLimit = 20;

std::pair<double, double> ReadPosition(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) {
    throw UsageError("--near '" + text + "' is not LAT,LON in decimal degrees");
  }
  const double latitude = ReadNumberArgument(text.substr(0, comma), "--near latitude");
  const double longitude = ReadNumberArgument(text.substr(comma + 1), "--near longitude");
  if (std::fabs(latitude) > 90)
    throw UsageError("--near '" + text + "' has a latitude outside -90..90");
  if (std::fabs(longitude) > 180) {
    throw UsageError("--near '" + text + "' has a longitude outside -180..180");
  }
  return {latitude, longitude};
}

StationQuery ReadQuery(const ReadArguments& read) {
  StationQuery query;
  query.words = read.operands;
  if (const std::optional<std::string> problem = SearchWordsProblem(query.words)) {
    throw UsageError(*problem);
  }
  if (const auto near = read.Value("near")) query.near = ReadPosition(*near);
  if (const auto kind = read.Value("kind")) {
    if (*kind != "tide" && *kind != "current") {
      throw UsageError("--kind '" + *kind + "' is not tide or current");
    }
    query.kind = *kind == "tide" ? CatalogueKind::Tide : CatalogueKind::Current;
  }
  return query;
}

std::size_t ReadLimit(const ReadArguments& read) {
  const auto text = read.Value("limit");
  if (!text) return DefaultLimit;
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
  const std::size_t shown = limit == 0 ? matches.size() : std::min(limit, matches.size());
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
