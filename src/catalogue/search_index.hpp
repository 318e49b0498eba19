#pragma once

#include <optional>
#include <string>

#include "catalogue/catalogue.hpp"
#include "catalogue/station_search.hpp"

namespace tide {

// The search index beside the catalogue: each station's search text folded
// once, when the catalogue is made, with where its row is. A search then
// reads the index and the rows of the stations whose text holds every word,
// instead of building thousands of records to fold their fields.
inline constexpr const char* SearchIndexFileName = "search_index.tsv";

// The index of the catalogue at path and the files beside it: a first line
// with the sizes of the three station files it was made from, then a line a
// station in id order, its fields separated by tabs: the kind ("t" or "c")
// and file ("r" for catalogue.csv, "s" for subordinates.csv), the row's byte
// offset (after a byte order mark) and line, its short id, and the folded
// name, locality, region, region code, country, id and short id. Throws
// CatalogueError as ReadCatalogue does, and for a text field that holds a tab.
std::string SearchIndexText(const std::string& path);

// Where the index says a station's rows are.
struct IndexedStation {
  std::string id;
  std::string shortId;
  CatalogueKind kind = CatalogueKind::Tide;
  bool subordinate = false;            // its row is in subordinates.csv, not catalogue.csv
  std::size_t offset = 0;              // of its row, after a byte order mark
  int line = 0;                        // of its row
  std::size_t constituentsOffset = 0;  // of its first row of constituents.csv
  int constituentsLine = 0;
  std::size_t constituentsCount = 0;  // its rows there, 0 for none
};

enum class IndexAnswer { Unusable, NoSuchId, Found };

struct IndexLookUp {
  IndexAnswer answer = IndexAnswer::Unusable;
  IndexedStation station;  // when found
};

// The index's line of this id (not a short id), found by halving the index
// beside the catalogue at path. Unusable when there is no index or it was
// not made from the files there (their sizes differ from those it says).
IndexLookUp LookUpSearchIndex(const std::string& path, std::string_view id);

// A catalogue that holds, with their descriptions, at least every station
// that FindStations finds for the query in the whole catalogue (so that it
// and ChooseStation answer as over the whole one): through the index when
// there is one made from these very files (their sizes as it says, each row
// where it says), else by a whole read of the descriptions. Throws
// CatalogueError as ReadCatalogue does.
Catalogue ReadCatalogueForSearch(const std::string& path, const StationQuery& query);

// A catalogue from which ChooseStation chooses for the query's words as from
// the whole one: when the index shows that one station alone can be chosen
// (the only match, or the one match that stands best and clearly, see
// ClearChoice), that station alone; otherwise as ReadCatalogueForSearch. The
// standings come from the index's folded fields, as the rows would give them.
Catalogue ReadCatalogueForChoice(const std::string& path, const StationQuery& query);

}  // namespace tide
