/*
 * Picks the catalogue to read. A file named by the user is used without looking for the installed
 * folder, so the commands also work where no stations are installed.
 */
#include "station_tool/catalogue_source.hpp"

#include "catalogue/installed_stations.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

Catalogue ReadToolCatalogue(const std::optional<std::string>& given, CatalogueContent content) {
  if (given) return ReadCatalogue(*given, content);
  const std::optional<std::filesystem::path> folder = InstalledStationsFolder();
  if (!folder) {
    throw ToolError{
        "no installed stations folder with a catalogue: set TIDE_STATIONS to the folder of " +
        std::string(CatalogueFileName) + " or give --catalogue FILE"};
  }
  return ReadCatalogue(InstalledCataloguePath(*folder).string(), content);
}

}  // namespace tide
