#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/station_search.hpp"

namespace tide {

// Whether the words name the station's place as people name it: its locality
// ("woods hole"), or its locality and region code ("Woods Hole, MA"), without
// regard to case, accents or punctuation; "current" and "currents" are left
// out, as they ask for the kind.
bool WordsNamePlace(const std::vector<std::string>& words, const CatalogueStation& station);

// The one reference station (with constants of its own) of the kind the
// words ask for (tide unless a word says current) among `matches` whose place
// the words name, or null when there is none or more than one: "Woods Hole"
// is the tide station there, though the current station bears the name.
const CatalogueStation* OnlyReferenceOfPlace(const std::vector<StationMatch>& matches,
                                             const std::vector<std::string>& words);

// How a station chosen by its place is shown: the place, then the name where
// the name alone says little of it ("Woods Hole (Oceanographic Institution)").
std::string PlaceAndName(const CatalogueStation& station);

}  // namespace tide
