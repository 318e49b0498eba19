#include "cli/listing_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/utc_model_axis.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

// The instant of a reading of standard time `offset` east of UTC (none
// known: taken for UTC).
UtcSecond Standard(const CivilTime& reading, std::optional<int> offset) {
  return UtcSecond(std::chrono::seconds(SecondsFromCivil(reading) - offset.value_or(0)));
}

StationRecord Boston(std::optional<int> standardOffset) {
  ResolvedStation station;
  EXPECT_FALSE(
      LoadStationData(std::string(TIDE_STATIONS_DIR) + "/BOSTON.TXT", station.data).refused);
  station.fromFile = true;
  return StationRecord{station, DisplayZone::StationTime(standardOffset), {"feet", 1}};
}

// Hour zero is 00:00 station standard time of the first day; on the model's
// UTC axis that is the offset later (west of Greenwich).
TEST(SetUpListingModel, CountsTheListingFromTheFirstDaysMidnightOnTheModelsUtcAxis) {
  const struct {
    std::optional<int> offset;
    CivilTime first;
    CivilTime last;
    double originHours;  // hours since 1970-01-01 00:00 UTC
  } cases[] = {
      {-5 * 3600,
       {{2026, 7, 1}, 6, 30, 0},
       {{2026, 7, 2}, 1, 0, 0},
       static_cast<double>(DaysFromCivil({2026, 7, 1})) * 24 + 5},
      {std::nullopt,
       {{2026, 12, 31}, 23, 0, 0},
       {{2027, 1, 1}, 2, 0, 0},
       static_cast<double>(DaysFromCivil({2026, 12, 31})) * 24},
      {9 * 3600 + 1800,
       {{1999, 3, 4}, 0, 0, 0},
       {{1999, 3, 4}, 0, 0, 0},
       static_cast<double>(DaysFromCivil({1999, 3, 4})) * 24 - 9.5},
  };
  for (const auto& c : cases) {
    const StationRecord station = Boston(c.offset);
    const ListingModel listing =
        SetUpListingModel(station, Standard(c.first, c.offset), Standard(c.last, c.offset));
    ASSERT_NE(listing.model, nullptr);
    EXPECT_EQ(listing.start, Standard({c.first.date, 0, 0, 0}, c.offset));
    EXPECT_EQ(ModelHours(UtcInstant(listing.start)), c.originHours);
    // The model answers on its axis: the value at hour zero is finite.
    EXPECT_TRUE(std::isfinite(listing.model->ValueAt(ModelHours(UtcInstant(listing.start)))));
  }
}

}  // namespace
}  // namespace tide
