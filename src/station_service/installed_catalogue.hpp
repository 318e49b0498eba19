#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.hpp"
#include "catalogue/station_search.hpp"
#include "station_service/station_problem.hpp"

namespace tide {

// The catalogue of the installed stations folder (TIDE_STATIONS, or
// share/tidepred/stations under the install prefix). No folder or no
// catalogue there: a Usage problem that starts with `what` and says so; a
// damaged catalogue: a Work problem naming its file and line.
StationOutcome<Catalogue> OpenInstalledCatalogue(
    const std::string& what, CatalogueContent content = CatalogueContent::Everything);

// The same for the station layer's own units: throws the problem as a
// StationRefusal.
Catalogue ReadInstalledCatalogue(const std::string& what,
                                 CatalogueContent content = CatalogueContent::Everything);

// What of the installed catalogue a search for query needs: at least every
// station that matches it (see ReadCatalogueForSearch), with their
// descriptions. Problems as OpenInstalledCatalogue's.
StationOutcome<Catalogue> OpenInstalledSearch(const std::string& what, const StationQuery& query);

// The same for the station layer's own units: throws the problem as a
// StationRefusal.
Catalogue ReadInstalledSearch(const std::string& what, const StationQuery& query);

// What of the installed catalogue ChooseStation needs to choose for the
// query's words as from the whole catalogue (see ReadCatalogueForChoice).
// Problems as ReadInstalledSearch's.
Catalogue ReadInstalledChoice(const std::string& what, const StationQuery& query);

// The installed catalogue's station of this id or short id, read without
// reading the catalogue whole (see LookUpStation); nothing when no station
// has that id, when there is no installed catalogue, or when its files must
// be read whole. A damaged row or header: a StationRefusal (Work) naming its
// file and line.
std::optional<CatalogueStation> LookUpInstalledStation(std::string_view id);

}  // namespace tide
