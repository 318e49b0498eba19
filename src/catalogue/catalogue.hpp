#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_error.hpp"
#include "core/constituent_count.hpp"

namespace tide {

enum class CatalogueKind { Tide, Current };

// One row of the station catalogue, with the values as the source publishes
// them: heights and Z0 in metres, currents and the mean flow in knots, phases
// as Greenwich phase lags G in degrees.
struct CatalogueStation {
  std::string id;          // "noaa/8443970": source prefix, then the source's own id
  std::string name;        // UTF-8, as all the text fields
  std::string locality;    // may be empty
  std::string region;      // may be empty
  std::string regionCode;  // the subdivision part of ISO 3166-2 ("MA"), may be empty
  std::string country;     // ISO 3166-1 alpha-2 code
  double latitude = 0;     // degrees north
  double longitude = 0;    // degrees east
  CatalogueKind kind = CatalogueKind::Tide;
  std::string timeZone;                  // IANA zone
  double standardOffsetHours = 0;        // UTC offset of the zone's standard time
  std::string datumName;                 // the chart datum of the heights; empty for currents
  std::optional<double> z0;              // MSL above the chart datum (m), or the mean flow (kn)
  std::optional<double> floodDirection;  // degrees true, currents only
  std::optional<double> ebbDirection;
  std::string source;
  std::string licence;
  PerConstituent<std::optional<double>> amplitude;  // empty where the station lacks it
  PerConstituent<std::optional<double>> phase;
  int line = 0;  // the catalogue line it was read from

  // The source's own station id: the part of the id after its "/".
  std::string_view SourceStationId() const;
};

struct Catalogue {
  std::vector<CatalogueStation> stations;  // sorted by id, ids unique
};

// The catalogue's file name in a stations folder.
inline constexpr const char* CatalogueFileName = "catalogue.csv";

// How much of each row to read. A search needs the descriptions only: the
// constituents are two thirds of the text and most of the reading time, and
// are then left empty (and unchecked).
enum class CatalogueContent { Everything, Descriptions };

// Reads a catalogue file (CSV with the header row the generator writes).
// Throws CatalogueError naming the file and line for a file that cannot be
// read, a wrong header, a damaged row or ids out of order.
Catalogue ReadCatalogue(const std::string& path,
                        CatalogueContent content = CatalogueContent::Everything);

// The same from text already read; fileName is for messages.
Catalogue ParseCatalogue(std::string_view text, const std::string& fileName,
                         CatalogueContent content = CatalogueContent::Everything);

// The station with this id, or nullptr.
const CatalogueStation* FindById(const Catalogue& catalogue, std::string_view id);

}  // namespace tide
