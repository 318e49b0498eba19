#pragma once

#include <memory>
#include <string>

#include "catalogue/catalogue.hpp"
#include "engine/subordinate_station.hpp"

namespace tide {

struct ResolvedStation;

// What a subordinate station is predicted from: its reference station,
// resolved as the commands resolve it (its constants, its own standard time),
// and the published differences in the units of its model (feet, knots).
struct SubordinateReference {
  std::string id;    // the reference's catalogue id, "noaa/8443930", "noaa/EPT0003@11"
  std::string name;  // the reference's name in the catalogue, UTF-8
  bool current = false;
  std::shared_ptr<const ResolvedStation> station;
  EventOffsets offsets;
};

// The catalogue's differences as the subordinate model takes them: the
// published ones with a height difference from metres into feet.
EventOffsets ModelOffsets(const SubordinateOffsets& published);

// "published time and height differences", "published time differences and
// speed ratios".
std::string DifferencesText(bool current);

// "Predicted from Boston (noaa/8443970) by published time and height
// differences": the line that headings and captions give a subordinate station.
std::string PredictedFromText(const SubordinateReference& reference);

}  // namespace tide
