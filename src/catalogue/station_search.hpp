#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue.hpp"

namespace tide {

struct StationQuery {
  // Every word must appear in the name, locality, region, region code,
  // country or id, without regard to case or accents. A word with blanks in
  // it counts as its words. The word "current" is also met by the kind of a
  // current station.
  std::vector<std::string> words;
  std::optional<std::pair<double, double>> near;  // latitude, longitude in degrees
  std::optional<CatalogueKind> kind;
};

// How well the name answers the words, best first.
enum class NameMatch {
  Exact,       // the name is the words ("Boston Light" for boston light)
  Prefix,      // the name begins with them ("Sydney Fort Denison" for sydney)
  WholeWords,  // each is a word of the name ("North Sydney" for sydney)
  Substring,   // each stands inside the name
  Elsewhere,   // none is in the name: only in the place, country or id
};

// Where a match stands in the ranking; two matches with the same standing
// are equally good answers and differ only in their names.
struct MatchStanding {
  NameMatch name = NameMatch::Elsewhere;
  int wordsElsewhere = 0;  // words that are not in the name
  int fieldScore = 0;      // Elsewhere only: whole words and the locality count more
  int kindOrder = 0;       // 0 for the kind the words ask for (tide, or current)
  int sourceOrder = 0;     // 0 for the station's own agency, 1 for a derived set (TICON)
  // 0 for a station with harmonic constants of its own, 1 for a subordinate
  // one, whose predictions are derived from its reference's.
  int derivedOrder = 0;

  auto operator<=>(const MatchStanding&) const = default;
};

struct StationMatch {
  const CatalogueStation* station = nullptr;
  std::optional<double> distanceKm;  // with a query near a position
  MatchStanding standing;
};

// A station's text as a search compares it: each field folded
// (FoldForSearch), as the search index holds them.
struct FoldedFields {
  std::string_view name, locality, region, regionCode, country, id;
};

// What else of a station its standing depends on.
struct SearchedStation {
  std::string_view id;  // as the catalogue gives it
  CatalogueKind kind = CatalogueKind::Tide;
  bool subordinate = false;
};

// The standing of a station among the matches of words (SearchWords'), or
// nothing when it does not match them: what FindStations ranks by.
std::optional<MatchStanding> StandingOf(const FoldedFields& fields, const SearchedStation& station,
                                        const std::vector<std::string>& words);

// A search takes at most this many different words: each costs a pass over
// every station.
inline constexpr std::size_t MostSearchWords = 32;

// The different words of a search, folded (case and accents) and split at
// blanks and commas, in their first order.
std::vector<std::string> SearchWords(const std::vector<std::string>& words);

// What is wrong with a search's words, in words: more than MostSearchWords
// different ones. Nothing when the search can run.
std::optional<std::string> SearchWordsProblem(const std::vector<std::string>& words);

// Every station that matches, best first: with a position, nearest first;
// otherwise by standing (the name's match; fewer words outside the name;
// tide before current unless a word says "current"; the station's own
// agency before TICON), then by name and id. No words and no position: every
// station of the kind, by name. A word given twice counts once. Throws
// std::invalid_argument for words that SearchWordsProblem refuses (callers
// refuse them first).
std::vector<StationMatch> FindStations(const Catalogue& catalogue, const StationQuery& query);

}  // namespace tide
