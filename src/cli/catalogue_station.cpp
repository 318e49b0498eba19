/*
 * Finds the one catalogue station that a STATION operand means and turns it into a
 * ResolvedStation. The operand is tried as an id first, then as words to search for. No match or
 * several end in a UsageError, the latter with a list to choose from.
 */
#include "cli/catalogue_station.hpp"

#include <algorithm>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/catalogue_conversion.hpp"
#include "catalogue/station_rows.hpp"
#include "catalogue/station_search.hpp"
#include "cli/command_errors.hpp"
#include "cli/installed_catalogue.hpp"

namespace tide {

namespace {

// A record that cannot be converted ends in a WorkFailure with the converter's message, not a
// UsageError.
ResolvedStation FromCatalogue(const CatalogueStation& station,
                              std::optional<double> utcOffsetHours) {
  ResolvedStation resolved;
  try {
    resolved.data = ToStationData(station, utcOffsetHours);
  } catch (const std::exception& error) {
    throw WorkFailure(error.what());
  }
  resolved.name = Cp437TextToUtf8(resolved.data.name);
  // An empty zone is left unset, so that it does not pass for a zone name.
  if (!station.timeZone.empty()) resolved.timeZone = station.timeZone;
  resolved.standardOffsetHours = station.standardOffsetHours;
  resolved.latitude = station.latitude;
  resolved.longitude = station.longitude;
  resolved.datumName = station.datumName;
  // Only a tide station without a z0 is marked so; a current never is.
  resolved.heightsFromMeanSeaLevel = station.kind == CatalogueKind::Tide && !station.z0;
  return resolved;
}

// Splits at white space, so blank text gives an empty list.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The message counts all matches, but the listing stops at AmbiguousListLimit and adds a line with
// the number left over.
[[noreturn]] void RefuseAmbiguous(std::string_view text, const std::vector<StationMatch>& matches) {
  const std::size_t shown = std::min(matches.size(), AmbiguousListLimit);
  std::string listing = StationRows(std::span(matches).first(shown));
  if (shown < matches.size()) listing += MoreMatchesLine(matches.size() - shown) + "\n";
  throw UsageError("STATION '" + std::string(text) + "' matches " + std::to_string(matches.size()) +
                       " catalogue stations: give a file, an id or more words",
                   listing);
}

}  // namespace

ResolvedStation ResolveCatalogueStation(std::string_view station,
                                        std::optional<double> utcOffsetHours) {
  const Catalogue catalogue =
      ReadInstalledCatalogue("STATION '" + std::string(station) + "' is no station file");
  // An id wins outright, even if the same text would also match names.
  if (const CatalogueStation* byId = FindById(catalogue, station)) {
    return FromCatalogue(*byId, utcOffsetHours);
  }
  StationQuery query;
  query.words = Words(station);
  // Without words there is no search, and a blank operand is refused below as matching nothing.
  const std::vector<StationMatch> matches =
      query.words.empty() ? std::vector<StationMatch>{} : FindStations(catalogue, query);
  if (matches.empty()) {
    throw UsageError("STATION '" + std::string(station) +
                     "' is no station file, catalogue id or name of a catalogue station");
  }
  if (matches.size() > 1) RefuseAmbiguous(station, matches);
  return FromCatalogue(*matches.front().station, utcOffsetHours);
}

}  // namespace tide
