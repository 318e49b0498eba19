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

// A search takes at most this many different words: each costs a pass over
// every station.
inline constexpr std::size_t MostSearchWords = 32;

// The different words of a search, folded (case and accents) and split at
// blanks, in their first order.
std::vector<std::string> SearchWords(const std::vector<std::string>& words);

// What is wrong with a search's words, in words: more than MostSearchWords
// different ones. Nothing when the search can run.
std::optional<std::string> SearchWordsProblem(const std::vector<std::string>& words);

// Every station that matches, best first: with a position, nearest first;
// otherwise the stations where the words stand in the name, and as whole
// words, come before those where they stand elsewhere or inside a word
// (then by name and id). No words and no position: every station of the kind,
// by name. A word given twice counts once. Throws std::invalid_argument for
// words that SearchWordsProblem refuses (callers refuse them first).
std::vector<StationMatch> FindStations(const Catalogue& catalogue, const StationQuery& query);

}  // namespace tide
