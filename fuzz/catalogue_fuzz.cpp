// The catalogue row reader on arbitrary text and the station search on
// arbitrary words. A catalogue either reads, sorted and unique by id, or is
// refused with one line naming the file; every match holds every word; a
// search near a position is ordered by distance; every station read converts
// into a station file that the program loads back with the same name.
//
// Input: a flag byte (bit 0: put the catalogue's header row first; bit 1: a
// position follows in two bytes; bits 2-3: the kind), the search words up to
// a byte 0, then the catalogue text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "catalogue/catalogue.hpp"
#include "catalogue/catalogue_conversion.hpp"
#include "catalogue/station_search.hpp"
#include "catalogue/text_folding.hpp"
#include "fuzz_check.hpp"

namespace {

using tide::fuzz::Check;

const std::string& Header() {
  static const std::string header = [] {
    std::ifstream file(std::string(TIDE_STATIONS_DIR) + "/catalogue.csv", std::ios::binary);
    std::string line;
    std::getline(file, line);
    return line + "\n";
  }();
  return header;
}

void CheckCatalogue(const tide::Catalogue& catalogue) {
  for (std::size_t i = 0; i < catalogue.stations.size(); ++i) {
    const tide::CatalogueStation& s = catalogue.stations[i];
    if (i > 0) Check(catalogue.stations[i - 1].id < s.id, "ids sorted and unique", s.id);
    Check(tide::FindById(catalogue, s.id) == &s, "FindById finds each station", s.id);
    Check(std::abs(s.latitude) <= 90 && std::abs(s.longitude) <= 180, "position in range");
  }
}

void CheckConversion(const tide::CatalogueStation& station) {
  const tide::StationData data = tide::ToStationData(station);
  Check(data.name == tide::StationNameLine(station), "the name line loads back", data.name);
  Check(data.kind == (station.kind == tide::CatalogueKind::Current ? 1 : 0), "kind");
}

void CheckMatches(const tide::Catalogue& catalogue, const tide::StationQuery& query) {
  // More different words than a search takes are refused, however often
  // each is repeated.
  if (const std::optional<std::string> problem = tide::SearchWordsProblem(query.words)) {
    Check(tide::SearchWords(query.words).size() > tide::MostSearchWords, "refused only when many",
          *problem);
    bool refused = false;
    try {
      tide::FindStations(catalogue, query);
    } catch (const std::invalid_argument&) {
      refused = true;
    }
    Check(refused, "FindStations refuses too many words", *problem);
    return;
  }
  const std::vector<tide::StationMatch> matches = tide::FindStations(catalogue, query);
  Check(matches.size() <= catalogue.stations.size(), "no station twice");
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const tide::CatalogueStation& s = *matches[i].station;
    if (query.kind) Check(s.kind == *query.kind, "kind filter");
    if (query.near && i > 0) {
      Check(*matches[i - 1].distanceKm <= *matches[i].distanceKm, "nearest first");
    }
    const std::string all =
        tide::FoldForSearch(s.name + "\n" + s.locality + "\n" + s.region + "\n" + s.regionCode +
                            "\n" + s.country + "\n" + s.id);
    for (const std::string& word : query.words) {
      const std::string folded = tide::FoldForSearch(word);
      std::size_t start = 0;
      while (start < folded.size()) {
        const std::size_t end = std::min(folded.find_first_of(" \t", start), folded.size());
        if (end > start) {
          Check(all.find(folded.substr(start, end - start)) != std::string::npos,
                "a match holds every word", word);
        }
        start = end + 1;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tide::fuzz::InputCutter input(data, size);
  const std::uint8_t flags = input.Byte();
  tide::StationQuery query;
  if (flags & 2U) {
    const double latitude = input.Byte() / 255.0 * 180 - 90;
    const double longitude = input.Byte() / 255.0 * 360 - 180;
    query.near = std::make_pair(latitude, longitude);
  }
  if ((flags >> 2 & 3U) == 1) query.kind = tide::CatalogueKind::Tide;
  if ((flags >> 2 & 3U) == 2) query.kind = tide::CatalogueKind::Current;
  const std::string words(input.Piece());
  for (std::size_t start = 0; start < words.size();) {
    const std::size_t end = std::min(words.find(' ', start), words.size());
    if (end > start) query.words.push_back(words.substr(start, end - start));
    start = end + 1;
  }
  const std::string text = ((flags & 1U) ? Header() : std::string()) + std::string(input.Rest());

  tide::Catalogue catalogue;
  try {
    catalogue = tide::ParseCatalogue(text, "fuzz.csv");
  } catch (const tide::CatalogueError& error) {
    const std::string message = error.what();
    Check(message.starts_with("fuzz.csv"), "the message names the file", message);
    Check(message.find_first_of("\r\n") == std::string::npos, "one line", message);
    return 0;
  }
  CheckCatalogue(catalogue);
  // What reads whole reads as descriptions too, station for station.
  const tide::Catalogue described =
      tide::ParseCatalogue(text, "fuzz.csv", tide::CatalogueContent::Descriptions);
  Check(described.stations.size() == catalogue.stations.size(), "descriptions: same stations");
  for (std::size_t i = 0; i < catalogue.stations.size() && i < 4; ++i) {
    CheckConversion(catalogue.stations[i]);
  }
  CheckMatches(catalogue, query);
  return 0;
}
