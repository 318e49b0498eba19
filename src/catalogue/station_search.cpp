#include "catalogue/station_search.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <unordered_set>

#include "catalogue/great_circle.hpp"
#include "catalogue/text_folding.hpp"

namespace tide {

namespace {

bool IsWordCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

// How well a word stands in a field: 3 as a whole word, 2 at the start of a
// word, 1 inside a word, 0 not at all.
int MatchLevel(const std::string& field, const std::string& word) {
  int best = 0;
  for (std::size_t at = field.find(word); at != std::string::npos; at = field.find(word, at + 1)) {
    const bool starts = at == 0 || !IsWordCharacter(field[at - 1]);
    const std::size_t end = at + word.size();
    const bool ends = end == field.size() || !IsWordCharacter(field[end]);
    best = std::max(best, starts ? (ends ? 3 : 2) : 1);
    if (best == 3) break;
  }
  return best;
}

struct FoldedStation {
  std::string name;
  std::array<std::string, 5> others;  // locality, region, region code, country, id
};

FoldedStation Fold(const CatalogueStation& station) {
  return {FoldForSearch(station.name),
          {FoldForSearch(station.locality), FoldForSearch(station.region),
           FoldForSearch(station.regionCode), FoldForSearch(station.country),
           FoldForSearch(station.id)}};
}

// The match's score, or nothing when a word is missing. A word in the name
// counts three times as much as one elsewhere, the locality twice.
std::optional<int> Score(const FoldedStation& folded, const std::vector<std::string>& words) {
  int score = 0;
  for (const std::string& word : words) {
    int best = 3 * MatchLevel(folded.name, word);
    best = std::max(best, 2 * MatchLevel(folded.others[0], word));
    for (std::size_t f = 1; f < folded.others.size(); ++f) {
      best = std::max(best, MatchLevel(folded.others[f], word));
    }
    if (best == 0) return std::nullopt;
    score += best;
  }
  return score;
}

struct Ranked {
  StationMatch match;
  int score = 0;
  std::string foldedName;
};

bool Better(const Ranked& a, const Ranked& b) {
  if (a.match.distanceKm && b.match.distanceKm && *a.match.distanceKm != *b.match.distanceKm) {
    return *a.match.distanceKm < *b.match.distanceKm;
  }
  if (a.score != b.score) return a.score > b.score;
  if (a.foldedName != b.foldedName) return a.foldedName < b.foldedName;
  return a.match.station->id < b.match.station->id;
}

}  // namespace

std::vector<std::string> SearchWords(const std::vector<std::string>& words) {
  std::vector<std::string> folded;
  std::unordered_set<std::string> seen;
  for (const std::string& text : words) {
    const std::string all = FoldForSearch(text);
    std::size_t start = 0;
    while (start < all.size()) {
      const std::size_t end = std::min(all.find_first_of(" \t", start), all.size());
      if (end > start) {
        std::string word = all.substr(start, end - start);
        if (seen.insert(word).second) folded.push_back(std::move(word));
      }
      start = end + 1;
    }
  }
  return folded;
}

std::optional<std::string> SearchWordsProblem(const std::vector<std::string>& words) {
  const std::size_t count = SearchWords(words).size();
  if (count <= MostSearchWords) return std::nullopt;
  return "the search has " + std::to_string(count) + " different words: give at most " +
         std::to_string(MostSearchWords);
}

std::vector<StationMatch> FindStations(const Catalogue& catalogue, const StationQuery& query) {
  const std::vector<std::string> words = SearchWords(query.words);
  if (words.size() > MostSearchWords) throw std::invalid_argument(*SearchWordsProblem(query.words));
  std::vector<Ranked> ranked;
  for (const CatalogueStation& station : catalogue.stations) {
    if (query.kind && station.kind != *query.kind) continue;
    FoldedStation folded = Fold(station);
    const std::optional<int> score = Score(folded, words);
    if (!score) continue;
    Ranked entry{{&station, std::nullopt}, *score, std::move(folded.name)};
    if (query.near) {
      entry.match.distanceKm =
          GreatCircleKm(query.near->first, query.near->second, station.latitude, station.longitude);
    }
    ranked.push_back(std::move(entry));
  }
  std::sort(ranked.begin(), ranked.end(), Better);
  std::vector<StationMatch> matches;
  matches.reserve(ranked.size());
  for (const Ranked& entry : ranked) matches.push_back(entry.match);
  return matches;
}

}  // namespace tide
