#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/angles.hpp"
#include "catalogue/station_file_values.hpp"
#include "engine/kernel.hpp"
#include "station/station_loader.hpp"
#include "station/temp_folder.hpp"
#include "station_tool/atomic_write.hpp"
#include "station_tool/constants_table.hpp"
#include "station_tool/station_import.hpp"
#include "support/case_fixture.hpp"

namespace tide {
namespace {

using testing::TableForDates;
using testing::TempFolder;

// Imports a table and loads the written file with the program's loader.
StationData ImportAndLoad(const TempFolder& folder, const std::string& text,
                          const ImportOptions& options) {
  const ImportResult result = ImportConstants(ParseConstantsTable("TABLE.csv", text), options);
  const std::string file = (folder.Path() / "STATION.TXT").string();
  WriteFileAtomically(file, FormatStationFile(result.values), ReplacedKind::StationFile);
  StationData station;
  const LoadOutcome outcome = LoadStationData(file, station);
  EXPECT_FALSE(outcome.refused) << outcome.message;
  return station;
}

ImportOptions Options(PhaseReference phase, double utcOffset) {
  ImportOptions options;
  options.name = "TEST HARBOR";
  options.units = AmplitudeUnits::Feet;
  options.phase = phase;
  if (phase == PhaseReference::Greenwich) options.utcOffset = utcOffset;
  options.z0 = 3.25;
  return options;
}

TEST(ImportedStation, BothPhaseReferencesGiveTheSamePredictions) {
  // Greenwich phases G of a small table, and the same table referred to the
  // local meridian of UTC-5 by hand: kappa' = G - 5 x speed.
  const std::string greenwich =
      "Name,Amplitude,Phase\nM2,4.5,109.2\nS2,0.7,146.2\nN2,1.0,76.7\nK1,0.47,205.6\n"
      "O1,0.38,187.1\n";
  const std::string local =
      "Name,Amplitude,Phase\nM2,4.5,-35.72052\nS2,0.7,-3.8\nN2,1.0,-65.49865\n"
      "K1,0.47,130.394655\nO1,0.38,117.38482\n";
  const TempFolder folder;
  const StationData fromGreenwich =
      ImportAndLoad(folder, greenwich, Options(PhaseReference::Greenwich, -5));
  const StationData fromLocal = ImportAndLoad(folder, local, Options(PhaseReference::Local, 0));
  const ConstituentTable a = TableForDates(fromGreenwich, "2024/06/01", "2024/06/03");
  const ConstituentTable b = TableForDates(fromLocal, "2024/06/01", "2024/06/03");
  double lowest = 1e9, highest = -1e9;
  for (double t = 0; t <= 72; t += 0.5) {
    const Prediction pa = EvaluatePrediction(a, t);
    const Prediction pb = EvaluatePrediction(b, t);
    // Both files round the epochs to 0.01 degree, so they agree to the last digit.
    EXPECT_DOUBLE_EQ(pa.value, pb.value) << t;
    EXPECT_DOUBLE_EQ(pa.rate, pb.rate) << t;
    lowest = std::min(lowest, pa.value);
    highest = std::max(highest, pa.value);
  }
  // A real tide, not two empty stations: M2 alone outweighs the rest by 1.95 ft.
  EXPECT_GT(highest - lowest, 3.0);
}

// A phase lag of 90 degrees: high water a quarter of the period after the
// constituent's equilibrium argument, V0+u + speed x t, passes 0.
TEST(ImportedStation, APhaseLagOf90PutsHighWaterAQuarterPeriodLate) {
  const TempFolder folder;
  const StationData station =
      ImportAndLoad(folder, "Name,Amplitude,Phase\nM2,2.0,90\n", Options(PhaseReference::Local, 0));
  EXPECT_DOUBLE_EQ(station.epoch[1], -270);  // the file holds -90 reduced: 270
  const ConstituentTable table = TableForDates(station, "2024/06/01", "2024/06/03");
  const ConstituentRow& m2 = table.Row(1);
  const double argumentZero = (TwoPi - m2.v0u) / m2.speed;  // hours
  const double quarterPeriod = (Pi / 2) / m2.speed;
  const Prediction atZero = EvaluatePrediction(table, argumentZero);
  const Prediction high = EvaluatePrediction(table, argumentZero + quarterPeriod);
  EXPECT_NEAR(atZero.value, 3.25, 1e-9);  // the mean level, rising
  EXPECT_GT(atZero.rate, 0);
  EXPECT_NEAR(high.value, 3.25 + m2.fH, 1e-9);
  EXPECT_NEAR(high.rate, 0, 1e-9);
  EXPECT_LT(high.acceleration, 0);
}

}  // namespace
}  // namespace tide
