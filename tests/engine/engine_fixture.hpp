#pragma once

#include <gtest/gtest.h>

#include <string>

#include "astro/angles.hpp"
#include "astro/orbit_terms.hpp"
#include "engine/case_table.hpp"
#include "station/station_data.hpp"
#include "station/station_loader.hpp"

namespace tide::testing {

// A shipped station file by name ("BOSTON.TXT"), loaded; a refusal fails the
// test.
inline StationData LoadShipped(const char* name) {
  StationData station;
  EXPECT_FALSE(LoadStationData(std::string(TIDE_STATIONS_DIR "/") + name, station).refused);
  return station;
}

// Elements built by hand: w and i of the worked cases, the node longitude given.
inline CaseAstronomy AstronomyWithNode(double nodeDegrees) {
  CaseAstronomy astronomy;
  astronomy.elements.w = 23.452294 * DegreesToRadians;
  astronomy.elements.i = 5.1453964 * DegreesToRadians;
  astronomy.elements.N = nodeDegrees * DegreesToRadians;
  astronomy.orbit = ComputeOrbitTerms(astronomy.elements, 0.5, 0.5);
  return astronomy;
}

}  // namespace tide::testing
