// The hourly listing's values come from its model's value series, which turns
// a station file's rows on from hour to hour: every value of a century prints
// as the kernel's own value at that hour does, to the thousandths the CSV and
// JSON listings print, in feet and in metres.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "cli/listing_model.hpp"
#include "command_kit/value_text.hpp"
#include "core/metres_per_foot.hpp"
#include "engine/utc_model_axis.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

std::string Printed(double value) {
  std::string text;
  AppendFixed(text, value, 3);
  return text;
}

class CenturyOfHours : public ::testing::TestWithParam<const char*> {};

TEST_P(CenturyOfHours, PrintAsTheKernelsValues) {
  ResolvedStation resolved;
  ASSERT_FALSE(
      LoadStationData(std::string(TIDE_STATIONS_DIR "/") + GetParam(), resolved.data).refused);
  resolved.fromFile = true;
  const StationRecord station{resolved, DisplayZone::StationTime(-5 * 3600), {"feet", 1}};
  // 00:00 of 1951-01-01 and 23:00 of 2050-12-31 in the station's standard time.
  const auto standard = [](const CivilTime& reading) {
    return UtcSecond(std::chrono::seconds(SecondsFromCivil(reading) + 5 * 3600));
  };
  const UtcSecond first = standard({{1951, 1, 1}, 0, 0, 0});
  const UtcSecond last = standard({{2050, 12, 31}, 23, 0, 0});
  const ListingModel listing = SetUpListingModel(station, first, last);
  const std::unique_ptr<ValueSeries> series = listing.model->ValuesEvery(1.0);
  const std::int64_t hours = (last - first).count() / 3600 + 1;
  const double origin = ModelHours(UtcInstant(listing.start));
  std::int64_t turnedOn = 0;
  for (std::int64_t h = 0; h < hours; ++h) {
    const double t = origin + static_cast<double>(h);
    const double value = series->At(t);
    const double exact = listing.model->ValueAt(t);
    if (value == exact) continue;
    ++turnedOn;
    ASSERT_EQ(Printed(value), Printed(exact)) << GetParam() << " hour " << h;
    ASSERT_EQ(Printed(value * MetresPerFoot), Printed(exact * MetresPerFoot))
        << GetParam() << " hour " << h;
  }
  EXPECT_GT(turnedOn, hours / 4) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(ShippedStations, CenturyOfHours,
                         ::testing::Values("BOSTON.TXT", "CHASHARB.TXT", "PENSACOL.TXT",
                                           "SEATTLE.TXT"));

}  // namespace
}  // namespace tide
