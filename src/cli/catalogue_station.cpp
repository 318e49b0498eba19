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

// A subordinate station is predicted from its reference by published
// differences, which the commands do not apply yet: refused rather than
// predicted as its reference under its own name.
[[noreturn]] void RefuseSubordinate(const CatalogueStation& station) {
  throw UsageError(SubordinateDescription(station) +
                   ", which tidepred does not compute yet: give " +
                   station.subordinate->referenceId + " for the reference station's predictions");
}

ResolvedStation FromCatalogue(const CatalogueStation& station,
                              std::optional<double> utcOffsetHours) {
  if (station.subordinate) RefuseSubordinate(station);
  ResolvedStation resolved;
  try {
    resolved.data = ToStationData(station, utcOffsetHours);
  } catch (const std::exception& error) {
    throw WorkFailure(error.what());
  }
  resolved.name = Cp437TextToUtf8(resolved.data.name);
  if (!station.timeZone.empty()) resolved.timeZone = station.timeZone;
  resolved.standardOffsetHours = station.standardOffsetHours;
  resolved.latitude = station.latitude;
  resolved.longitude = station.longitude;
  resolved.datumName = station.datumName;
  return resolved;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

[[noreturn]] void RefuseAmbiguous(std::string_view text, const std::vector<StationMatch>& matches) {
  const std::size_t shown = std::min(matches.size(), AmbiguousListLimit);
  std::string listing = StationRows(std::span(matches).first(shown));
  if (shown < matches.size()) listing += MoreMatchesLine(matches.size() - shown) + "\n";
  throw UsageError("STATION '" + std::string(text) + "' matches " + std::to_string(matches.size()) +
                       " catalogue stations: give a file, an id or more words",
                   listing);
}

// The station of this id with all the catalogue holds of it.
CatalogueStation WholeStation(const std::string& id, const std::string& what) {
  if (std::optional<CatalogueStation> found = LookUpInstalledStation(id)) return *found;
  const Catalogue catalogue = ReadInstalledCatalogue(what);
  const CatalogueStation* station = FindById(catalogue, id);
  if (station == nullptr) throw WorkFailure(id + ": not found again in the catalogue");
  return *station;
}

}  // namespace

ResolvedStation ResolveCatalogueStation(std::string_view station,
                                        std::optional<double> utcOffsetHours) {
  const std::string what = "STATION '" + std::string(station) + "' is no station file";
  // An id is found without reading the catalogue whole.
  if (const std::optional<CatalogueStation> byId = LookUpInstalledStation(station)) {
    return FromCatalogue(*byId, utcOffsetHours);
  }
  // Words are searched in the descriptions alone; the station found is then
  // read with its constants.
  const Catalogue catalogue = ReadInstalledCatalogue(what, CatalogueContent::Descriptions);
  const CatalogueStation* found = FindById(catalogue, station);
  if (found == nullptr) {
    StationQuery query;
    query.words = Words(station);
    const std::vector<StationMatch> matches =
        query.words.empty() ? std::vector<StationMatch>{} : FindStations(catalogue, query);
    if (matches.empty()) {
      throw UsageError("STATION '" + std::string(station) +
                       "' is no station file, catalogue id or name of a catalogue station");
    }
    if (matches.size() > 1) RefuseAmbiguous(station, matches);
    found = matches.front().station;
  }
  return FromCatalogue(WholeStation(found->id, what), utcOffsetHours);
}

}  // namespace tide
