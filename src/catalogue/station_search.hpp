#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.hpp"

namespace tide {

struct StationQuery {
  // Every word must appear in the name, locality, region, region code,
  // country or id, without regard to case or accents. A word with blanks in
  // it counts as its words.
  std::vector<std::string> words;
  std::optional<std::pair<double, double>> near;  // latitude, longitude in degrees
  std::optional<CatalogueKind> kind;
};

struct StationMatch {
  const CatalogueStation* station = nullptr;
  std::optional<double> distanceKm;  // with a query near a position
};

// Every station that matches, best first: with a position, nearest first;
// otherwise the stations where the words stand in the name, and as whole
// words, come before those where they stand elsewhere or inside a word
// (then by name and id). No words and no position: every station of the kind,
// by name.
std::vector<StationMatch> FindStations(const Catalogue& catalogue, const StationQuery& query);

}  // namespace tide
