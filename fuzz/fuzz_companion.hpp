#pragma once

// Shared by the fuzz targets of the catalogue's companion files: a few
// shipped reference stations (a tide station with other constituents, a
// current station and its depth bin) with one companion file of any bytes
// beside them, in a scratch folder. The whole read either reads or refuses
// in one line naming a file of the folder; when it reads, the look-up of each
// station by its id (and its short id) finds what the whole read found.

#include <fstream>
#include <string>
#include <string_view>

#include "catalogue/catalogue.hpp"
#include "catalogue/catalogue_error.hpp"
#include "catalogue/station_lookup.hpp"
#include "fuzz_check.hpp"
#include "fuzz_temp_folder.hpp"

namespace tide::fuzz {

inline const std::string& CompanionReferences() {
  static const std::string text = [] {
    std::ifstream file(std::string(TIDE_STATIONS_DIR) + "/catalogue.csv", std::ios::binary);
    std::string kept, line;
    for (int number = 1; std::getline(file, line); ++number) {
      if (number == 1 || line.starts_with("kartverket/AES,") || line.starts_with("noaa/8443970,") ||
          line.starts_with("noaa/EPT0003")) {
        kept += line + "\n";
      }
    }
    return kept;
  }();
  return text;
}

inline bool SameStation(const CatalogueStation& a, const CatalogueStation& b) {
  if (a.id != b.id || a.shortId != b.shortId || a.name != b.name || a.kind != b.kind ||
      a.line != b.line || (a.subordinate == nullptr) != (b.subordinate == nullptr)) {
    return false;
  }
  if (a.subordinate && a.subordinate->referenceId != b.subordinate->referenceId) return false;
  if (a.extraConstituents.size() != b.extraConstituents.size()) return false;
  for (std::size_t i = 0; i < a.extraConstituents.size(); ++i) {
    const PublishedConstituent& x = a.extraConstituents[i];
    const PublishedConstituent& y = b.extraConstituents[i];
    if (x.name != y.name || x.amplitude != y.amplitude || x.phase != y.phase) return false;
  }
  return true;
}

// The companion file `name` holding `bytes` beside the references.
inline void CheckCompanion(const char* name, std::string_view bytes) {
  const std::string& folder = ScratchFolder();
  const std::string path = folder + "/" + CatalogueFileName;
  WriteFile(path, CompanionReferences());
  const std::string companion = folder + "/" + name;
  WriteFile(companion, bytes);
  const auto oneLineOfTheFolder = [&](const CatalogueError& error) {
    const std::string message = error.what();
    Check(message.starts_with(folder + "/"), "the message names a file of the folder", message);
    Check(message.find_first_of("\r\n") == std::string::npos, "one line", message);
  };
  Catalogue whole;
  try {
    whole = ReadCatalogue(path);
  } catch (const CatalogueError& error) {
    oneLineOfTheFolder(error);
    std::remove(companion.c_str());
    return;
  }
  for (const CatalogueStation& station : whole.stations) {
    for (const std::string& id : {station.id, station.shortId}) {
      if (id.empty()) continue;
      try {
        const StationLookUp found = LookUpStation(path, id);
        if (found.outcome == LookUpOutcome::ReadEverything) continue;
        Check(found.outcome == LookUpOutcome::Found, "the look-up finds what the whole read does",
              id);
        Check(SameStation(*found.station, station), "the look-up reads the same station", id);
      } catch (const CatalogueError& error) {
        Fail("the look-up refuses what the whole read took", error.what());
      }
    }
  }
  std::remove(companion.c_str());
}

}  // namespace tide::fuzz
