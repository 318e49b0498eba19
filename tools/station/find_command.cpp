/*
 * Answers the find command: reads the request from the arguments, loads the catalogue, lets
 * FindStations choose the matches and prints them as an aligned table. Matches are first turned
 * into rows of text, because the column widths depend on all the rows shown. Table rows go to out,
 * while remarks about no match or further matches go to err, so out can be piped on.
 */
#include "find_command.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue_source.hpp"
#include "find_request.hpp"
#include "station_tool.hpp"

namespace tide {

namespace {

// RowOf and WriteRows share this layout: WriteRows takes columns 5 to 7 as the numeric ones, so a
// new column has to respect that split.
constexpr std::size_t Columns = 8;
using Row = std::array<std::string, Columns>;

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The comma appears only when both parts are there; with both empty the result is empty.
std::string Place(const CatalogueStation& station) {
  if (station.locality.empty()) return station.region;
  if (station.region.empty()) return station.locality;
  return station.locality + ", " + station.region;
}

// A row is one line: a line end or other control character in a damaged
// field shows as a blank.
std::string OneLine(std::string text) {
  // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative, hence below
  // 0x20, and be blanked.
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return text;
}

Row RowOf(const StationMatch& match) {
  const CatalogueStation& s = *match.station;
  return {OneLine(s.id),
          s.kind == CatalogueKind::Tide ? "tide" : "current",
          OneLine(s.name),
          OneLine(Place(s)),
          OneLine(s.country),
          Fixed(s.latitude, 4),
          Fixed(s.longitude, 4),
          match.distanceKm ? Fixed(*match.distanceKm, 1) + " km" : std::string()};
}

// Characters, not bytes: the text is UTF-8.
std::size_t Width(const std::string& text) {
  // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as C3 A9 counts once.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Text columns are padded on the right, numbers on the left, two blanks apart.
void WriteRows(const std::vector<Row>& rows, std::ostream& out) {
  std::array<std::size_t, Columns> widths{};
  for (const Row& row : rows) {
    for (std::size_t c = 0; c < Columns; ++c) widths[c] = std::max(widths[c], Width(row[c]));
  }
  for (const Row& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < Columns; ++c) {
      // A column that is empty in every row vanishes with its gap, such as the distances when no
      // match has one.
      if (widths[c] == 0) continue;
      const std::string padding(widths[c] - Width(row[c]), ' ');
      if (!line.empty()) line += "  ";
      line += c >= 5 ? padding + row[c] : row[c] + padding;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << "\n";
  }
}

// Names the query in the "no station matches" message: the words fort and point with kind Tide
// give "fort point (tide)" in quotes. Without words or kind, the position is what is left to name.
std::string Described(const StationQuery& query) {
  std::string text;
  for (const std::string& word : query.words) text += (text.empty() ? "" : " ") + word;
  if (query.kind)
    text += std::string(text.empty() ? "" : " ") + "(" +
            (*query.kind == CatalogueKind::Tide ? "tide" : "current") + ")";
  return text.empty() ? "the position" : "\"" + text + "\"";
}

}  // namespace

int Find(Arguments& arguments, std::ostream& out, std::ostream& err) {
  const FindRequest request = ReadFindRequest(arguments);
  const Catalogue catalogue = ReadToolCatalogue(request.catalogue, CatalogueContent::Descriptions);
  const std::vector<StationMatch> matches = FindStations(catalogue, request.query);
  if (matches.empty()) {
    err << "no station matches " << Described(request.query) << "\n";
    return ToolFileBad;
  }
  // Limit 0 means no limit.
  const std::size_t shown =
      request.limit == 0 ? matches.size() : std::min(request.limit, matches.size());
  std::vector<Row> rows;
  rows.reserve(shown);
  for (std::size_t i = 0; i < shown; ++i) rows.push_back(RowOf(matches[i]));
  WriteRows(rows, out);
  if (shown < matches.size()) {
    const std::size_t more = matches.size() - shown;
    err << more << (more == 1 ? " more station matches" : " more stations match")
        << " (--limit N shows N, --limit 0 all)\n";
  }
  return ToolSucceeded;
}

}  // namespace tide
