/*
 * Matches typed words to a station's place by reducing both sides to the same plain form and
 * comparing them whole. The word "current" plays two parts: it is dropped from that form, while a
 * separate scan of the typed words uses it to pick the kind of station.
 */
#include "catalogue/place_choice.hpp"

#include <algorithm>
#include <cctype>

#include "catalogue/text_folding.hpp"

namespace tide {

namespace {

bool SaysCurrentWord(const std::string& word) {
  return word == "current" || word == "currents";
}

// The folded words of texts, punctuation and "current" dropped, one blank
// between them.
std::string PlainWords(const std::vector<std::string>& texts) {
  std::string plain;
  for (const std::string& text : texts) {
    std::string word;
    // Called at each separator and once more after the text, as the last word may have no
    // separator behind it.
    const auto flush = [&] {
      if (!word.empty() && !SaysCurrentWord(word)) plain += (plain.empty() ? "" : " ") + word;
      word.clear();
    };
    for (const char c : FoldForSearch(text)) {
      // Bytes from 0x80 up belong to multi-byte UTF-8 characters; keeping them stops such a letter
      // from splitting its word.
      if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) {
        word += c;
      } else {
        flush();
      }
    }
    flush();
  }
  return plain;
}

bool AsksForCurrent(const std::vector<std::string>& words) {
  for (const std::string& text : words) {
    const std::string folded = FoldForSearch(text);
    std::size_t start = 0;
    while (start <= folded.size()) {
      const std::size_t end = std::min(folded.find_first_of(" \t,", start), folded.size());
      if (SaysCurrentWord(folded.substr(start, end - start))) return true;
      start = end + 1;
    }
  }
  return false;
}

}  // namespace

bool WordsNamePlace(const std::vector<std::string>& words, const CatalogueStation& station) {
  if (station.locality.empty()) return false;
  const std::string asked = PlainWords(words);
  // Words such as "current" alone leave nothing to compare, and so name no place.
  if (asked.empty()) return false;
  // The whole text must agree: "woods" alone does not name "woods hole".
  return asked == PlainWords({station.locality}) ||
         (!station.regionCode.empty() &&
          asked == PlainWords({station.locality, station.regionCode}));
}

const CatalogueStation* OnlyReferenceOfPlace(const std::vector<StationMatch>& matches,
                                             const std::vector<std::string>& words) {
  const CatalogueKind kind = AsksForCurrent(words) ? CatalogueKind::Current : CatalogueKind::Tide;
  const CatalogueStation* only = nullptr;
  for (const StationMatch& match : matches) {
    const CatalogueStation& station = *match.station;
    if (station.subordinate || station.kind != kind || !WordsNamePlace(words, station)) continue;
    // A second fitting station makes the place ambiguous, so neither is chosen.
    if (only != nullptr) return nullptr;
    only = &station;
  }
  return only;
}

std::string PlaceAndName(const CatalogueStation& station) {
  // A name like "Woods Hole Current" reduces to the same words as the locality "Woods Hole", so it
  // is shown alone, not repeated in brackets.
  if (station.locality.empty() || PlainWords({station.name}) == PlainWords({station.locality})) {
    return station.name;
  }
  return station.locality + " (" + station.name + ")";
}

}  // namespace tide
