#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

// A level a station's source publishes: its name ("MLLW", "MSL", "NAVD88",
// "LAT") and its height in metres above the station's chart datum (the
// catalogue's `datum`, whose own height is 0).
struct StationDatum {
  std::string name;
  double height = 0;
};

// The file of published datums beside the catalogue.
std::filesystem::path StationDatumsPath(const std::filesystem::path& folder);

// The datums of station `id` in the datums file at path (a header
// "id,datum,height", then rows sorted by id), in the file's order (rising);
// nothing for a station without published datums or when there is no such
// file (an older stations folder: the catalogue's own datum and Z0 still say
// where the heights are). The station's rows are found by halving, read by
// position (the file is never mapped), so only a few blocks are read. Throws
// CatalogueError naming the file and line for a wrong header or a damaged row
// of the station (a wrong field count, an empty or repeated name, a height
// that is no number), or a file that changed while it was read.
std::vector<StationDatum> ReadStationDatums(const std::filesystem::path& path, std::string_view id);

}  // namespace tide
