#pragma once

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/constituent_count.hpp"

namespace tide::testing {

// The header row of the shipped catalogue, CR LF ended.
inline std::string CatalogueHeader() {
  std::ifstream file(std::string(TIDE_STATIONS_DIR) + "/catalogue.csv", std::ios::binary);
  std::string line;
  std::getline(file, line);  // keeps the CR
  return line + "\n";
}

// One catalogue row with the columns a test cares about; the rest as a
// plain tide station would have them.
struct CatalogueRowValues {
  std::string id = "test/1";
  std::string name = "Test";
  std::string locality, region, regionCode;
  std::string country = "US";
  std::string latitude = "10", longitude = "20";
  std::string kind = "tide";
  std::string zone = "Etc/UTC", offset = "0";
  std::string datum = "MLLW", z0 = "1";
  std::string flood, ebb;
  std::map<int, std::pair<std::string, std::string>> constituents{{1, {"1", "0"}}};

  std::string Line() const {
    std::vector<std::string> fields{
        id,   name,   locality, region, regionCode, country, latitude,      longitude,      kind,
        zone, offset, datum,    z0,     flood,      ebb,     "Test source", "public domain"};
    for (int k = 1; k <= ConstituentCount; ++k) {
      const auto found = constituents.find(k);
      fields.push_back(found == constituents.end() ? "" : found->second.first);
      fields.push_back(found == constituents.end() ? "" : found->second.second);
    }
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : ",") + field;
    return line + "\r\n";
  }
};

}  // namespace tide::testing
