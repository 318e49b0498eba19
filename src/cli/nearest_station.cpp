/*
 * Resolves a typed position to a station by searching the installed catalogue around it and
 * handing the chosen id to the resolver used for catalogue ids. Text that is no position returns
 * before the catalogue is read, so a caller can try other readings.
 */
#include "cli/nearest_station.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/position_text.hpp"
#include "catalogue/search_options.hpp"
#include "catalogue/station_search.hpp"
#include "cli/catalogue_station.hpp"
#include "cli/installed_catalogue.hpp"
#include "command_kit/command_errors.hpp"

namespace tide {

namespace {

std::string Kilometres(double km) {
  char text[32];
  // 1.24 gives "1.2 km" and 12.4 gives "12 km".
  std::snprintf(text, sizeof text, km < 10 ? "%.1f km" : "%.0f km", km);
  return text;
}

}  // namespace

std::optional<ResolvedStation> ResolveNearestStation(std::string_view text, CatalogueKind kind,
                                                     std::optional<double> utcOffsetHours) {
  const std::optional<std::pair<double, double>> position = ReadPositionText(text);
  if (!position) return std::nullopt;
  const std::string what = "STATION '" + std::string(text) + "' is a position";
  const Catalogue catalogue = ReadInstalledCatalogue(what, CatalogueContent::Descriptions);
  StationQuery query;
  query.near = position;
  query.kind = kind;
  for (const StationMatch& match : FindStations(catalogue, query)) {
    // The first match left after this test wins, which relies on the search listing the nearest
    // first.
    if (match.station->subordinate) continue;
    ResolvedStation resolved = ResolveCatalogueStation(match.station->id, utcOffsetHours);
    resolved.chosen = match.station->name + " (" + match.station->ShownId() + "), " +
                      Kilometres(*match.distanceKm) + " away";
    return resolved;
  }
  // Reached when nothing matched or the matches were subordinates without exception.
  throw UsageError("STATION '" + std::string(text) + "': the catalogue has no " +
                   std::string(KindName(kind)) + " station with constants of its own");
}

}  // namespace tide
