#include "cli/catalogue_station.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/catalogue_conversion.hpp"
#include "catalogue/station_choice.hpp"
#include "catalogue/station_rows.hpp"
#include "cli/command_errors.hpp"
#include "cli/installed_catalogue.hpp"

namespace tide {

namespace {

ResolvedStation FromCatalogue(const CatalogueStation& station,
                              std::optional<double> utcOffsetHours) {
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
  const StationChoice choice = ChooseStation(catalogue, station);
  if (choice.station != nullptr) {
    ResolvedStation resolved = FromCatalogue(*choice.station, utcOffsetHours);
    if (choice.byWords) resolved.chosen = choice.station->name + " (" + choice.station->id + ")";
    return resolved;
  }
  if (choice.idShaped) {
    throw UsageError("STATION '" + std::string(station) +
                     "' is no station file nor the id of a catalogue station");
  }
  if (choice.candidates.empty()) {
    throw UsageError("STATION '" + std::string(station) +
                     "' is no station file, catalogue id or name of a catalogue station");
  }
  RefuseAmbiguous(station, choice.candidates);
}

}  // namespace tide
