/*
 * Turns what was typed for a station into at most one catalogue entry. Text shaped like an id is
 * looked up once and never falls back to a word search; other text is split, checked and searched,
 * and the front match is then judged against the next. Settling on a station by words empties the
 * candidate list, so a caller never gets both.
 */
#include "catalogue/station_choice.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

#include "catalogue/place_choice.hpp"

namespace tide {

bool IsIdShaped(std::string_view text) {
  const std::size_t slash = text.find('/');
  // Refuses "/8443970" and "noaa/", where one side of the first slash is empty; later slashes are
  // not looked at.
  if (slash == 0 || slash == std::string_view::npos || slash + 1 == text.size()) return false;
  for (std::size_t i = 0; i < slash; ++i) {
    if (!std::isalpha(static_cast<unsigned char>(text[i]))) return false;
  }
  return text.find_first_of(" \t") == std::string_view::npos;
}

bool ClearChoice(const MatchStanding& best) {
  // A name that begins with the words is as good as an exact one only when
  // it holds them all: "island light" is not "Island Beach" at Barnegat Light.
  return best.name == NameMatch::Exact ||
         (best.name == NameMatch::Prefix && best.wordsElsewhere == 0);
}

std::vector<std::string> StationWords(std::string_view text) {
  std::vector<std::string> words;
  std::string spaced(text);
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::istringstream in{spaced};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

StationChoice ChooseStation(const Catalogue& catalogue, std::string_view text) {
  StationChoice choice;
  if (IsIdShaped(text)) {
    choice.idShaped = true;
    choice.station = FindById(catalogue, text);
    return choice;
  }
  StationQuery query;
  query.words = StationWords(text);
  if (query.words.empty()) return choice;
  choice.wordsProblem = SearchWordsProblem(query.words);
  if (choice.wordsProblem) return choice;
  choice.candidates = FindStations(catalogue, query);
  const std::vector<StationMatch>& found = choice.candidates;
  if (found.empty()) return choice;
  const MatchStanding& best = found.front().standing;
  // Matches come best first, so comparing with the second is enough; the size test before it keeps
  // found[1] in range.
  const bool alone = found.size() == 1 || found[1].standing != best;
  if (found.size() == 1 || (ClearChoice(best) && alone)) {
    // Taken before the clear below, because found and best refer into choice.candidates.
    choice.station = found.front().station;
    choice.byWords = true;
    choice.candidates.clear();
  } else if (const CatalogueStation* placed = OnlyReferenceOfPlace(found, query.words)) {
    choice.station = placed;
    choice.byWords = true;
    choice.byPlace = true;
    choice.candidates.clear();
  }
  return choice;
}

}  // namespace tide
