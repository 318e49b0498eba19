#include "catalogue/station_rows.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "catalogue/search_options.hpp"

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

// The first `width` characters of a UTF-8 text, the last of them an ellipsis
// when the text is longer.
std::string Cut(const std::string& text, std::size_t width) {
  if (Width(text) <= width) return text;
  std::string cut;
  std::size_t shown = 0;
  for (const char c : text) {
    const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (starts && ++shown == width) break;
    cut += c;
  }
  return cut + "\u2026";
}

// The place in a row for people: the region's code where it has one
// ("Woods Hole, MA", not "Woods Hole, Massachusetts").
std::string ShortPlace(const CatalogueStation& station) {
  if (station.regionCode.empty() || station.locality.empty()) return OneLine(Place(station));
  return OneLine(station.locality + ", " + station.regionCode);
}

// The columns of the short listing: id, kind, a subordinate's mark, name,
// place, country, distance. What tells stations apart, the id, the kind and
// the reference's id in the mark, stays whole: where the natural widths do not
// fit, the name and the place give way first, in this order, each down to a
// width: the place to 12, the name to 16, the place to 10, the name to 12,
// the place to 8, the name to 10; only then a long id to 28, the mark to 12,
// the id to 14 and the mark to 6, which fits any row in 80 columns.
constexpr std::size_t ShortColumns = 7;
struct GiveWay {
  std::size_t column;
  std::size_t least;
};
constexpr std::array<GiveWay, 10> GivingWay{
    {{4, 12}, {3, 16}, {4, 10}, {3, 12}, {4, 8}, {3, 10}, {0, 28}, {2, 12}, {0, 14}, {2, 6}}};

std::array<std::size_t, ShortColumns> FitWidths(std::array<std::size_t, ShortColumns> widths,
                                                std::size_t room) {
  const auto total = [&] {
    std::size_t sum = 0, shown = 0;
    for (const std::size_t w : widths) {
      sum += w;
      shown += w > 0 ? 1 : 0;
    }
    return sum + 2 * (shown > 0 ? shown - 1 : 0);
  };
  for (const GiveWay& step : GivingWay) {
    if (total() <= room) break;
    std::size_t& width = widths[step.column];
    const std::size_t over = total() - room;
    width -= std::min(over, width - std::min(width, step.least));
  }
  return widths;
}

std::string ShortRows(std::span<const StationMatch> matches, std::size_t room) {
  std::vector<std::array<std::string, ShortColumns>> rows;
  rows.reserve(matches.size());
  std::array<std::size_t, ShortColumns> widths{};
  for (const StationMatch& match : matches) {
    const Row whole = RowOf(match);
    rows.push_back(
        {whole[0], whole[1], whole[2], whole[3], ShortPlace(*match.station), whole[5], whole[8]});
    for (std::size_t c = 0; c < ShortColumns; ++c) {
      widths[c] = std::max(widths[c], Width(rows.back()[c]));
    }
  }
  widths = FitWidths(widths, room);
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < ShortColumns; ++c) {
      if (widths[c] == 0) continue;
      const std::string cell = Cut(row[c], widths[c]);
      const std::string padding(widths[c] - Width(cell), ' ');
      if (!line.empty()) line += "  ";
      line += c == ShortColumns - 1 ? padding + cell : cell + padding;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + "\n";
  }
  return text;
}

}  // namespace

std::string StationRows(std::span<const StationMatch> matches, std::optional<std::size_t> room) {
  if (room) return ShortRows(matches, *room);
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
    text += std::string(text.empty() ? "" : " ") + "(" + std::string(KindName(*query.kind)) + ")";
  }
  return text.empty() ? "the position" : "\"" + text + "\"";
}

std::string MoreMatchesLine(std::size_t more) {
  return std::to_string(more) + (more == 1 ? " more station matches" : " more stations match") +
         " (--limit N shows N, --limit 0 all)";
}

std::optional<std::string> MoreNearbyLine(std::span<const StationMatch> rest) {
  const auto nearby = static_cast<std::size_t>(std::count_if(
      rest.begin(), rest.end(),
      [](const StationMatch& match) { return match.distanceKm && *match.distanceKm <= NearbyKm; }));
  if (nearby == 0) return std::nullopt;
  return std::to_string(nearby) + (nearby == 1 ? " more station lies" : " more stations lie") +
         " within " + Fixed(NearbyKm, 0) + " km (--limit N shows N)";
}

}  // namespace tide
