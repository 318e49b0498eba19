/*
 * Opens the catalogue station nearest to a position, with a note of its distance, and checks that
 * a position off the globe comes back as a problem.
 */
#include "station_service/nearest_station.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tide {
namespace {

TEST(OpenNearestStation, OpensTheCatalogueStationNearestToAPosition) {
  const struct {
    Position position;
    std::optional<CatalogueKind> kind;
    const char* id;
    const char* note;
  } cases[] = {
      // Boston's own position, and 2 km from it (0.018 degrees of latitude).
      {{42.35389, -71.05028},
       CatalogueKind::Tide,
       "noaa/8443970",
       "Boston (noaa/8443970), 0.0 km away"},
      {{42.33589, -71.05028},
       CatalogueKind::Tide,
       "noaa/8443970",
       "Boston (noaa/8443970), 2.0 km away"},
      {{48.383, -4.5},
       std::nullopt,
       "ticon/brest-822-fra-uhslc_fd",
       "Brest (ticon/822), 0.0 km away"},
  };
  for (const auto& c : cases) {
    const StationOutcome<StationRecord> outcome = OpenNearestStation(c.position, c.kind, {});
    // The streamed text is evaluated only on failure, so Problem() is not asked of an outcome that
    // holds a value.
    ASSERT_TRUE(outcome.HasValue()) << c.id << ": " << outcome.Problem().message;
    EXPECT_EQ(outcome.Value().station.catalogueId, c.id);
    EXPECT_EQ(outcome.Value().station.chosen, c.note);
    EXPECT_FALSE(outcome.Value().station.fromFile);
  }
}

TEST(OpenNearestStation, RefusesAPositionOffTheGlobe) {
  // One latitude past the pole, one longitude past the antimeridian, and NaN, which compares false
  // with everything and so slips through a test written as "greater than 90".
  for (const Position position : {Position{90.5, 0}, Position{0, -180.5}, Position{NAN, 0}}) {
    const StationOutcome<StationRecord> outcome = OpenNearestStation(position, std::nullopt, {});
    ASSERT_FALSE(outcome.HasValue());
    EXPECT_EQ(outcome.Problem().kind, StationProblem::Kind::Usage);
  }
}

}  // namespace
}  // namespace tide
