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
int MatchLevel(std::string_view field, const std::string& word) {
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

// The words of a folded text, punctuation dropped: "boston harbor (deer
// island light)" gives "boston harbor deer island light".
std::string WordsOnly(std::string_view folded) {
  std::string words;
  bool gap = false;
  for (const char c : folded) {
    if (!IsWordCharacter(c)) {
      gap = true;
      continue;
    }
    if (gap && !words.empty()) words += ' ';
    gap = false;
    words += c;
  }
  return words;
}

struct FoldedStation {
  std::string_view name;                   // folded
  std::string nameWords;                   // folded, words only
  std::array<std::string_view, 5> others;  // locality, region, region code, country, id
};

// A station's folded fields, held for the views of FoldedFields.
struct OwnFolding {
  std::string name, locality, region, regionCode, country, id;

  explicit OwnFolding(const CatalogueStation& station)
      : name(FoldForSearch(station.name)),
        locality(FoldForSearch(station.locality)),
        region(FoldForSearch(station.region)),
        regionCode(FoldForSearch(station.regionCode)),
        country(FoldForSearch(station.country)),
        id(FoldForSearch(station.id)) {}

  FoldedFields Fields() const { return {name, locality, region, regionCode, country, id}; }
};

bool SaysCurrent(const std::string& word) {
  return word == "current" || word == "currents";
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.compare(0, start.size(), start) == 0;
}

NameMatch RankName(const std::string& nameWords, const std::vector<std::string>& inName) {
  if (inName.empty()) return NameMatch::Elsewhere;
  std::string asked;
  bool wholeWords = true;
  for (const std::string& word : inName) {
    asked += (asked.empty() ? "" : " ") + WordsOnly(word);
    wholeWords = wholeWords && MatchLevel(nameWords, WordsOnly(word)) == 3;
  }
  if (nameWords == asked) return NameMatch::Exact;
  if (StartsWith(nameWords, asked)) return NameMatch::Prefix;
  return wholeWords ? NameMatch::WholeWords : NameMatch::Substring;
}

// The match's standing, or nothing when a word is missing. Outside the name,
// a whole word counts more than part of one, and the locality more than the
// other fields.
// The best level of a word in the fields other than the name, and the score
// it gives there (the locality counting twice).
struct ElsewhereMatch {
  int level = 0;
  int score = 0;
};

ElsewhereMatch MatchElsewhere(const FoldedStation& folded, const std::string& word) {
  ElsewhereMatch match;
  for (std::size_t f = 0; f < folded.others.size(); ++f) {
    const int level = MatchLevel(folded.others[f], word);
    match.level = std::max(match.level, level);
    match.score = std::max(match.score, f == 0 ? 2 * level : level);
  }
  return match;
}

// The match's standing, or nothing when a word is missing. A word counts for
// the name when it is a whole word there, or a part of it that no other field
// holds as a whole word ("hi" of "Hilo HI" is the state's code, not the
// name's first letters).
std::optional<MatchStanding> Stand(const FoldedStation& folded, const SearchedStation& station,
                                   const std::vector<std::string>& words, bool current) {
  MatchStanding standing;
  std::vector<std::string> inName;
  for (const std::string& word : words) {
    const int nameLevel = MatchLevel(folded.name, word);
    const ElsewhereMatch elsewhere = MatchElsewhere(folded, word);
    if (nameLevel == 3 || (nameLevel > 0 && elsewhere.level < 3)) {
      inName.push_back(word);
      continue;
    }
    // A current station is what "current" asks for, wherever the word stands.
    if (SaysCurrent(word) && station.kind == CatalogueKind::Current) continue;
    if (elsewhere.level == 0) return std::nullopt;
    standing.fieldScore -= elsewhere.score;
    ++standing.wordsElsewhere;
  }
  standing.name = RankName(folded.nameWords, inName);
  if (standing.name != NameMatch::Elsewhere) standing.fieldScore = 0;
  const bool asked = station.kind == (current ? CatalogueKind::Current : CatalogueKind::Tide);
  standing.kindOrder = asked ? 0 : 1;
  standing.sourceOrder = StartsWith(station.id, "ticon/") ? 1 : 0;
  standing.derivedOrder = station.subordinate ? 1 : 0;
  return standing;
}

std::optional<MatchStanding> StandingOfFolded(const FoldedFields& fields,
                                              const SearchedStation& station,
                                              const std::vector<std::string>& words, bool current) {
  const FoldedStation folded{
      fields.name,
      WordsOnly(fields.name),
      {fields.locality, fields.region, fields.regionCode, fields.country, fields.id}};
  return Stand(folded, station, words, current);
}

struct Ranked {
  StationMatch match;
  std::string foldedName;
};

bool Better(const Ranked& a, const Ranked& b) {
  if (a.match.distanceKm && b.match.distanceKm && *a.match.distanceKm != *b.match.distanceKm) {
    return *a.match.distanceKm < *b.match.distanceKm;
  }
  if (a.match.standing != b.match.standing) return a.match.standing < b.match.standing;
  if (a.foldedName != b.foldedName) return a.foldedName < b.foldedName;
  return a.match.station->id < b.match.station->id;
}

bool AsksForCurrents(const std::vector<std::string>& words) {
  return std::any_of(words.begin(), words.end(), SaysCurrent);
}

}  // namespace

std::optional<MatchStanding> StandingOf(const FoldedFields& fields, const SearchedStation& station,
                                        const std::vector<std::string>& words) {
  return StandingOfFolded(fields, station, words, AsksForCurrents(words));
}

std::vector<std::string> SearchWords(const std::vector<std::string>& words) {
  std::vector<std::string> folded;
  std::unordered_set<std::string> seen;
  for (const std::string& text : words) {
    const std::string all = FoldForSearch(text);
    std::size_t start = 0;
    while (start < all.size()) {
      // A comma parts words as a blank does: "Boston, MA" as a list shows it.
      const std::size_t end = std::min(all.find_first_of(" \t,", start), all.size());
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
  const bool current = AsksForCurrents(words);
  std::vector<Ranked> ranked;
  for (const CatalogueStation& station : catalogue.stations) {
    if (query.kind && station.kind != *query.kind) continue;
    OwnFolding folded(station);
    const std::optional<MatchStanding> standing = StandingOfFolded(
        folded.Fields(), {station.id, station.kind, station.subordinate != nullptr}, words,
        current);
    if (!standing) continue;
    Ranked entry{{&station, std::nullopt, *standing}, std::move(folded.name)};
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
