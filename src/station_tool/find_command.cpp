/*
 * Searches the catalogue and prints the best matches as rows on out, with remarks on err so that
 * piped output holds rows only. The limit is applied after the search, which is how the number
 * left out is known.
 */
#include "station_tool/find_command.hpp"

#include <unistd.h>

#include <optional>
#include <span>
#include <vector>

#include "catalogue/search_options.hpp"
#include "catalogue/station_rows.hpp"
#include "station_tool/catalogue_source.hpp"
#include "station_tool/find_request.hpp"
#include "station_tool/station_tool.hpp"

namespace tide {

int Find(Arguments& arguments, std::ostream& out, std::ostream& err) {
  const FindRequest request = ReadFindRequest(arguments);
  const Catalogue catalogue = ReadToolCatalogue(request.catalogue, CatalogueContent::Descriptions);
  const std::vector<StationMatch> matches = FindStations(catalogue, request.query);
  if (matches.empty()) {
    err << "no station matches " << DescribeQuery(request.query) << "\n";
    return ToolFileBad;
  }
  const std::size_t shown = ShownMatches(matches.size(), request.limit);
  // Rows are held to TerminalColumns only when standard output is a terminal; the test looks at
  // the process's own output, whatever stream out is.
  const bool wide = request.wide || ::isatty(STDOUT_FILENO) == 0;
  out << StationRows(std::span(matches).first(shown),
                     wide ? std::nullopt : std::optional<std::size_t>(TerminalColumns));
  if (shown < matches.size()) {
    // With 50 matches and 20 shown the count is 30. For a position search the line is made from
    // the matches left out, and there may be none.
    const std::optional<std::string> line =
        request.query.near ? MoreNearbyLine(std::span(matches).subspan(shown))
                           : std::optional<std::string>(MoreMatchesLine(matches.size() - shown));
    if (line) err << *line << "\n";
  }
  return ToolSucceeded;
}

}  // namespace tide
