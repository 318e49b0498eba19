#include "station_service/catalogue_station.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "astro/constituent_arguments.hpp"
#include "catalogue/catalogue.hpp"
#include "catalogue/catalogue_conversion.hpp"
#include "catalogue/installed_stations.hpp"
#include "catalogue/place_choice.hpp"
#include "catalogue/reference_scan.hpp"
#include "catalogue/station_choice.hpp"
#include "catalogue/station_name_line.hpp"
#include "catalogue/station_rows.hpp"
#include "catalogue/station_search.hpp"
#include "station_service/installed_catalogue.hpp"
#include "station_service/installed_datums.hpp"
#include "station_service/station_problem.hpp"
#include "station_service/station_resolution.hpp"

namespace tide {

namespace {

// The 37 a station has, then its others.
std::vector<PublishedConstituent> PublishedConstituents(const CatalogueStation& station) {
  std::vector<PublishedConstituent> all;
  for (int k = 1; k <= ConstituentCount; ++k)
    if (station.amplitude[k] && station.phase[k])
      all.push_back({std::string(ConstituentNames()[k]), *station.amplitude[k], *station.phase[k]});
  all.insert(all.end(), station.extraConstituents.begin(), station.extraConstituents.end());
  return all;
}

// What the catalogue knows beyond the station's data.
void Describe(const CatalogueStation& station, ResolvedStation& resolved) {
  resolved.catalogueId = station.id;
  if (!station.timeZone.empty()) resolved.timeZone = station.timeZone;
  resolved.standardOffsetHours = station.standardOffsetHours;
  resolved.latitude = station.latitude;
  resolved.longitude = station.longitude;
  resolved.datumName = station.datumName;
  resolved.z0 = station.kind == CatalogueKind::Tide ? station.z0 : std::nullopt;
  resolved.datums = station.kind == CatalogueKind::Tide ? InstalledStationDatums(station.id)
                                                        : std::vector<StationDatum>{};
  resolved.heightsFromMeanSeaLevel = station.kind == CatalogueKind::Tide && !station.z0;
  resolved.constituents = PublishedConstituents(station);
}

ResolvedStation FromReferenceStation(const CatalogueStation& station,
                                     std::optional<double> utcOffsetHours) {
  ResolvedStation resolved;
  try {
    resolved.data = ToStationData(station, utcOffsetHours);
  } catch (const std::exception& error) {
    RefuseAsWork(error.what());
  }
  resolved.name = Cp437TextToUtf8(resolved.data.name);
  Describe(station, resolved);
  return resolved;
}

CatalogueStation WholeStation(const std::string& id, const std::string& what);

// A subordinate station: its reference's constants, for the reference's own
// standard time (its model's), under the subordinate's own name, place, zone
// and datum; --utc-offset changes only the clock shown.
ResolvedStation FromSubordinate(const CatalogueStation& station) {
  const SubordinateOffsets& published = *station.subordinate;
  const std::string& referenceId = published.referenceId;
  const CatalogueStation whole =
      WholeStation(referenceId, "the reference station " + referenceId + " of " + station.id);
  auto reference = std::make_shared<ResolvedStation>(FromReferenceStation(whole, std::nullopt));
  ResolvedStation resolved = *reference;
  resolved.data.name = StationNameLine(station);
  resolved.data.floodAzimuth = station.floodDirection.value_or(reference->data.floodAzimuth);
  resolved.data.ebbAzimuth = station.ebbDirection.value_or(reference->data.ebbAzimuth);
  resolved.name = Cp437TextToUtf8(resolved.data.name);
  Describe(station, resolved);
  // The level comes with the reference's constants.
  resolved.heightsFromMeanSeaLevel = reference->heightsFromMeanSeaLevel;
  const bool current = station.kind == CatalogueKind::Current;
  resolved.subordinate =
      SubordinateReference{referenceId, whole.name, current, reference, ModelOffsets(published)};
  return resolved;
}

ResolvedStation FromCatalogue(const CatalogueStation& station,
                              std::optional<double> utcOffsetHours) {
  if (station.subordinate) return FromSubordinate(station);
  return FromReferenceStation(station, utcOffsetHours);
}

// The code in the name line's last parentheses ("8443970" of "BOSTON MA
// (8443970)"), which add writes from the id; empty when there is none.
std::string NameLineCode(const std::string& nameLine) {
  std::size_t end = nameLine.find_last_not_of(' ');
  if (end == std::string::npos || nameLine[end] != ')') return {};
  const std::size_t open = nameLine.rfind('(', end);
  if (open == std::string::npos) return {};
  return nameLine.substr(open + 1, end - open - 1);
}

// Whether the id holds the code without regard to case (the name line's code
// is in upper case); asked of every id of the catalogue, so without copies.
bool IdHoldsCode(std::string_view id, const std::string& code) {
  const auto same = [](char a, char b) { return (a >= 'a' && a <= 'z' ? a - 'a' + 'A' : a) == b; };
  return !code.empty() &&
         std::search(id.begin(), id.end(), code.begin(), code.end(), same) != id.end();
}

[[noreturn]] void RefuseAmbiguous(std::string_view text, const std::vector<StationMatch>& matches) {
  const std::size_t shown = std::min(matches.size(), AmbiguousListLimit);
  // The commands that take a station have no --limit: the stations command lists them all.
  std::string more;
  if (shown < matches.size()) {
    const std::size_t left = matches.size() - shown;
    more = std::to_string(left) + (left == 1 ? " more station matches" : " more stations match") +
           " ('tidepred stations " + std::string(text) + " --limit 0' lists them all)\n";
  }
  // A list for people fits their terminal, one for a file keeps whole values:
  // the front end, which knows where it writes, takes one of the two. The
  // message is one line on a terminal's 80 columns for words of a usual length.
  const std::span<const StationMatch> listed = std::span(matches).first(shown);
  throw StationRefusal(StationProblem{StationProblem::Kind::Usage,
                                      std::to_string(matches.size()) + " stations match '" +
                                          std::string(text) + "': add words or give an id",
                                      StationRows(listed) + more,
                                      StationRows(listed, TerminalColumns) + more});
}

// The station of this id with all the catalogue holds of it.
CatalogueStation WholeStation(const std::string& id, const std::string& what) {
  if (std::optional<CatalogueStation> found = LookUpInstalledStation(id)) return *found;
  const Catalogue catalogue = ReadInstalledCatalogue(what);
  const CatalogueStation* station = FindById(catalogue, id);
  if (station == nullptr) RefuseAsWork(id + ": not found again in the catalogue");
  return *station;
}

}  // namespace

void RecogniseAddedFile(const std::string& fileBytes, ResolvedStation& station) {
  const std::string code = NameLineCode(station.data.name);
  if (code.empty()) return;
  try {
    // Only the rows whose ids hold the code are read: the catalogue is not
    // built whole to recognise one file.
    const std::optional<std::filesystem::path> folder = InstalledStationsFolder();
    if (!folder) return;
    const std::vector<CatalogueStation> candidates =
        ReadReferenceStationsWhere(InstalledCataloguePath(*folder).string(),
                                   [&](std::string_view id) { return IdHoldsCode(id, code); });
    for (const CatalogueStation& candidate : candidates) {
      if (StationNameLine(candidate) != station.data.name) continue;
      if (StationFileBytes(candidate) != fileBytes) continue;
      // What the clocks need; the file's picture (datum, nights) stays a file's.
      station.catalogueId = candidate.id;
      if (!candidate.timeZone.empty()) station.timeZone = candidate.timeZone;
      station.standardOffsetHours = candidate.standardOffsetHours;
      return;
    }
  } catch (const std::exception&) {
    // Without a readable catalogue the file is only a file.
  }
}

namespace {

[[noreturn]] void RefuseUnknown(std::string message) {
  StationProblem problem{StationProblem::Kind::Usage, std::move(message), {}, {}};
  problem.unknownStation = true;
  throw StationRefusal(std::move(problem));
}

}  // namespace

ResolvedStation ResolveCatalogueStation(std::string_view station,
                                        std::optional<double> utcOffsetHours,
                                        bool catalogueOnly) {
  const std::string what = "STATION '" + std::string(station) + "' is no station file";
  // An id is found without reading the catalogue whole. Only a text with an
  // id's shape (SOURCE/ID, as every id and short id has) is looked up as one:
  // words are never an id, and asking the files for them would only cost.
  const bool idShaped = IsIdShaped(station);
  if (idShaped) {
    if (const std::optional<CatalogueStation> byId = LookUpInstalledStation(station)) {
      return FromCatalogue(*byId, utcOffsetHours);
    }
  }
  // Words are searched in the descriptions alone, and where the index shows
  // the choice only the chosen station's are read; it is then read with its
  // constants. An id-shaped text is an id to find among all that match it.
  StationQuery words;
  words.words = StationWords(station);
  const Catalogue catalogue =
      idShaped ? ReadInstalledSearch(what, words) : ReadInstalledChoice(what, words);
  const StationChoice choice = ChooseStation(catalogue, station);
  if (choice.station != nullptr) {
    ResolvedStation resolved =
        FromCatalogue(WholeStation(choice.station->id, what), utcOffsetHours);
    if (choice.byWords) {
      const std::string shown =
          choice.byPlace ? PlaceAndName(*choice.station) : choice.station->name;
      resolved.chosen = shown + " (" + choice.station->ShownId() + ")";
    }
    return resolved;
  }
  if (choice.wordsProblem) {
    // The text itself is not repeated: it can be very long.
    RefuseAsUsage("STATION: " + *choice.wordsProblem + ", or a catalogue id");
  }
  if (choice.idShaped) {
    RefuseUnknown("STATION '" + std::string(station) +
                  (catalogueOnly ? "' is not the id of a catalogue station"
                                 : "' is no station file nor the id of a catalogue station"));
  }
  if (choice.candidates.empty()) {
    RefuseUnknown("STATION '" + std::string(station) +
                  (catalogueOnly ? "' is no catalogue id or name of a catalogue station"
                                 : "' is no station file, catalogue id or name of a catalogue station"));
  }
  RefuseAmbiguous(station, choice.candidates);
}

}  // namespace tide
