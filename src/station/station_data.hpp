#pragma once

#include <string>

#include "core/constituent_count.hpp"

namespace tide {

// Station kinds, as the program tests them: equal to 0 (heights), above 0
// (currents), equal to 2 (square-root currents).
using StationKind = double;

// One station's harmonic constants, overwritten by each successful load.
struct StationData {
  std::string name;
  double floodAzimuth = 0;  // degrees
  double ebbAzimuth = 0;    // degrees
  double z0 = 0;            // mean level: feet for heights, knots for currents
  StationKind kind = 0;
  PerConstituent<double> amplitude;  // H, feet or knots
  PerConstituent<double> epoch;      // degrees, held as the negative of the file's value
};

inline bool IsCurrentStation(const StationData& station) {
  return station.kind > 0;
}

}  // namespace tide
