#include "catalogue/station_rows.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace tide {

namespace {

constexpr std::size_t Columns = 9;
using Row = std::array<std::string, Columns>;

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Place(const CatalogueStation& station) {
  if (station.locality.empty()) return station.region;
  if (station.region.empty()) return station.locality;
  return station.locality + ", " + station.region;
}

// A row is one line: a line end or other control character in a damaged
// field shows as a blank.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return text;
}

Row RowOf(const StationMatch& match) {
  const CatalogueStation& s = *match.station;
  return {OneLine(s.ShownId()),
          s.kind == CatalogueKind::Tide ? "tide" : "current",
          OneLine(SubordinateMark(s)),
          OneLine(s.name),
          OneLine(Place(s)),
          OneLine(s.country),
          Fixed(s.latitude, 4),
          Fixed(s.longitude, 4),
          match.distanceKm ? Fixed(*match.distanceKm, 1) + " km" : std::string()};
}

// Characters, not bytes: the text is UTF-8.
std::size_t Width(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

std::string StationRows(std::span<const StationMatch> matches) {
  std::vector<Row> rows;
  rows.reserve(matches.size());
  for (const StationMatch& match : matches) rows.push_back(RowOf(match));
  std::array<std::size_t, Columns> widths{};
  for (const Row& row : rows) {
    for (std::size_t c = 0; c < Columns; ++c) widths[c] = std::max(widths[c], Width(row[c]));
  }
  std::string text;
  for (const Row& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < Columns; ++c) {
      if (widths[c] == 0) continue;
      const std::string padding(widths[c] - Width(row[c]), ' ');
      if (!line.empty()) line += "  ";
      line += c >= 6 ? padding + row[c] : row[c] + padding;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + "\n";
  }
  return text;
}

std::string DescribeQuery(const StationQuery& query) {
  std::string text;
  for (const std::string& word : query.words) text += (text.empty() ? "" : " ") + word;
  if (query.kind) {
    text += std::string(text.empty() ? "" : " ") + "(" +
            (*query.kind == CatalogueKind::Tide ? "tide" : "current") + ")";
  }
  return text.empty() ? "the position" : "\"" + text + "\"";
}

std::string MoreMatchesLine(std::size_t more) {
  return std::to_string(more) + (more == 1 ? " more station matches" : " more stations match") +
         " (--limit N shows N, --limit 0 all)";
}

}  // namespace tide
