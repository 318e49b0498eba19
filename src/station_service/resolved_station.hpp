#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/station_datums.hpp"
#include "station/station_data.hpp"
#include "station_service/subordinate_reference.hpp"

namespace tide {

// A station as every front end gets it: its data loaded as the dialog would
// load it, what the catalogue knows of it, and, for a subordinate station,
// what its predictions come from.
struct ResolvedStation {
  StationData data;
  std::string name;                           // the name line in UTF-8
  std::optional<std::string> timeZone;        // known for a catalogue station
  std::optional<double> standardOffsetHours;  // known for a catalogue station
  std::optional<double> latitude;             // degrees north, known for a catalogue station
  std::optional<double> longitude;            // degrees east, known for a catalogue station
  std::string datumName;                      // the heights' chart datum, when known
  std::optional<double> z0;                   // a catalogue station's mean sea level above it (m)
  std::vector<StationDatum> datums;           // the datums its source publishes, above datumName
  std::optional<std::string> chosen;          // "Boston (noaa/8443970)" when words chose it
  std::optional<std::string> catalogueId;     // a catalogue station, or a file add wrote for one
  bool fromFile = false;                      // read from a station data file
  // A catalogue station of heights whose chart datum has no published offset
  // (no z0): its heights are relative to mean sea level, not to the datum.
  bool heightsFromMeanSeaLevel = false;
  // A subordinate station: its own name, position, zone and datum above, its
  // reference's constants in `data` (with its own flood and ebb directions),
  // and what its predictions come from.
  std::optional<SubordinateReference> subordinate = std::nullopt;
  // A catalogue station's published constituents as published (metres or
  // knots, Greenwich phase lags), the 37 it has and then the others; empty for
  // a file. Which model predicts with them: see MakeStationModel.
  std::vector<PublishedConstituent> constituents;
};

}  // namespace tide
