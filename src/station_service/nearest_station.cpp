/*
 * Picks the reference station nearest to a position and opens it by its id. The position is
 * checked before the catalogue is read, the search supplies the distances, and OpenStation does
 * the actual loading. Problems are returned as values at each step, and the note of the chosen
 * station goes with both a success and a failed opening.
 */
#include "station_service/nearest_station.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/station_search.hpp"
#include "station_service/installed_catalogue.hpp"

namespace tide {

namespace {

// The limits themselves pass: latitude 90 and longitude -180 are accepted, longitude 180.5 is not.
bool OnTheGlobe(const Position& position) {
  return std::isfinite(position.latitude) && std::isfinite(position.longitude) &&
         std::fabs(position.latitude) <= 90 && std::fabs(position.longitude) <= 180;
}

std::string Kilometres(double distance) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f km", distance);
  return text;
}

}  // namespace

StationOutcome<StationRecord> OpenNearestStation(const Position& position,
                                                 std::optional<CatalogueKind> kind,
                                                 const StationRequest& request) {
  if (!OnTheGlobe(position)) {
    return StationProblem{StationProblem::Kind::Usage,
                          "the position is not on the globe: give a latitude from -90 to 90 and "
                          "a longitude from -180 to 180",
                          {},
                          {}};
  }
  // Descriptions are enough here, because OpenStation is later given only the id and the request.
  StationOutcome<Catalogue> catalogue = OpenInstalledCatalogue(
      "no catalogue to search near a position", CatalogueContent::Descriptions);
  if (!catalogue.HasValue()) return catalogue.Problem();
  StationQuery query;
  query.near = {position.latitude, position.longitude};
  query.kind = kind;
  // The nearest reference station: a subordinate one's predictions come from
  // another station, which may lie farther away.
  const std::vector<StationMatch> matches = FindStations(catalogue.Value(), query);
  // Taking the first hit relies on matches being ordered nearest first: with a subordinate station
  // at 2 km and a reference station at 5 km, the one at 5 km is taken.
  const auto reference = std::find_if(matches.begin(), matches.end(), [](const StationMatch& m) {
    return m.station->subordinate == nullptr;
  });
  if (reference == matches.end()) {
    return StationProblem{
        StationProblem::Kind::Usage, "no station of that kind in the catalogue", {}, {}};
  }
  const StationMatch& nearest = *reference;
  StationOutcome<StationRecord> opened = OpenStation(nearest.station->id, request);
  const std::string note = nearest.station->name + " (" + nearest.station->ShownId() + "), " +
                           Kilometres(nearest.distanceKm.value_or(0)) + " away";
  // The caller gave only a position, so a failure must also carry the note to show which station
  // could not be opened.
  if (!opened.HasValue()) {
    StationProblem problem = opened.Problem();
    problem.chosen = note;
    return problem;
  }
  opened.Value().station.chosen = note;
  return opened;
}

}  // namespace tide
