#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/station_search.hpp"

namespace tide {

// What a STATION of the catalogue names. One resolver for every command that
// takes a station (the prediction commands, the graph, tidepred-station add),
// so that the same words pick the same station everywhere.
struct StationChoice {
  const CatalogueStation* station = nullptr;  // the one chosen, if any
  bool byWords = false;                       // chosen by words, not an id
  bool byPlace = false;                       // the words named its place (OnlyReferenceOfPlace)
  bool idShaped = false;                      // SOURCE/...: never searched as words
  std::vector<StationMatch> candidates;       // when none is chosen: the matches, best first
  // Words that cannot be searched (SearchWordsProblem): nothing is chosen.
  std::optional<std::string> wordsProblem;
};

// Whether the text has the shape of a catalogue id ("noaa/8443970"): one
// word, letters before its first "/".
bool IsIdShaped(std::string_view text);

// An id-shaped text must be an id exactly (nothing is chosen otherwise, and
// there are no candidates). Other text is words (see FindStations); the first
// match is chosen when it alone has the best standing and that is an exact
// name or a prefix of the name that holds every word, or when it is the only match; else
// the one reference station of the asked kind whose place the words name
// (OnlyReferenceOfPlace). Otherwise `candidates` holds every match (none when
// nothing matches).
StationChoice ChooseStation(const Catalogue& catalogue, std::string_view text);

// Whether the best match's standing is good enough to choose it when no
// other match stands as well: an exact name, or a name that begins with the
// words and holds them all.
bool ClearChoice(const MatchStanding& best);

// The words of a STATION argument, split at blanks and commas ("Boston, MA"
// as a list shows it).
std::vector<std::string> StationWords(std::string_view text);

}  // namespace tide
