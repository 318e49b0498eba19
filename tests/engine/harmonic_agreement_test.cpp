// The general harmonic model against the case engine on the shipped
// stations: both mean the same 37 constituents, so a year of highs and lows
// agrees closely (measured for 2026: Boston 0.04 minutes and 0.002 ft, Charleston
// 0.3 and 0.002, Seattle 0.2 and 0.005, Pensacola 3.2 and 0.001). What remains:
// the standard M1 factor is 3% from the dialog's one (Schureman's 1/Qa with his
// rounded mean against the case's exact one; the arguments agree within 0.1
// degree), OO1's 0.3%, K1's, K2's and the M2 family's a few in ten thousand for
// the same reason; the standard MSf (S2 - M2) takes the M2 factor and -u(M2)
// where the dialog's one takes the Mm factor and no u (none of the shipped
// stations has MSf); and the dialog's case puts its node factors at its middle
// (2 July 12:00 for a year) rather than at 00:00 of 1 July.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "astro/constituent_arguments.hpp"
#include "calendar/parse_date.hpp"
#include "engine/case_span.hpp"
#include "engine/case_table.hpp"
#include "engine/harmonic_table.hpp"
#include "engine/kernel.hpp"
#include "engine/turning_point.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

constexpr int Year = 2026;

std::vector<HarmonicConstant> ConstantsOf(const StationData& station) {
  std::vector<HarmonicConstant> constants;
  for (int k = 1; k <= ConstituentCount; ++k)
    constants.push_back({ConstituentNames()[k], station.amplitude[k], station.epoch[k]});
  return constants;
}

std::vector<CurvePoint> TurningPoints(const Curve& curve, double hours) {
  std::vector<CurvePoint> points;
  TurningPointSearch search(curve, 0, hours, hours + WalkOverrun);
  while (const std::optional<CurvePoint> point = search.Next()) points.push_back(*point);
  return points;
}

struct Differences {
  double minutes = 0;
  double height = 0;
  std::size_t pointsA = 0;
  std::size_t pointsB = 0;
};

// The largest time and height differences between the turning points of the two
// curves, each point of the first paired with the nearest of the second.
Differences Compare(const Curve& a, const Curve& b, double hours) {
  const std::vector<CurvePoint> pa = TurningPoints(a, hours);
  const std::vector<CurvePoint> pb = TurningPoints(b, hours);
  Differences d;
  d.pointsA = pa.size();
  d.pointsB = pb.size();
  for (const CurvePoint& p : pa) {
    const auto nearest = std::min_element(pb.begin(), pb.end(), [&p](const auto& x, const auto& y) {
      return std::fabs(x.time - p.time) < std::fabs(y.time - p.time);
    });
    d.minutes = std::max(d.minutes, std::fabs(nearest->time - p.time) * 60);
    d.height = std::max(d.height, std::fabs(nearest->prediction.value - p.prediction.value));
  }
  return d;
}

struct Comparison {
  Differences events;
  double hourlyHeight = 0;
};

Comparison CompareModels(const StationData& station) {
  const CaseSpan span = MakeCaseSpan(YearStartDay(Year), YearStartDay(Year + 1) - 1);
  const ConstituentTable caseTable = BuildCaseTable(station, span.startDay, span.middleDay);
  const std::vector<HarmonicConstant> constants = ConstantsOf(station);
  const ConstituentTable general = BuildHarmonicTable(constants, Year, CurveKindOf(station.kind),
                                                      station.z0, M1Argument::PerigeeInArgument);
  const Curve a = [&caseTable](double t) { return EvaluatePrediction(caseTable, t); };
  const Curve b = [&general](double t) { return EvaluateHarmonic(general, t); };
  Comparison c;
  c.events = Compare(a, b, span.hourCount);
  for (int hour = 0; hour <= span.hourCount; ++hour)
    c.hourlyHeight = std::max(c.hourlyHeight, std::fabs(a(hour).value - b(hour).value));
  return c;
}

StationData Load(const std::string& file) {
  StationData station;
  const LoadOutcome outcome = LoadStationData(std::string(TIDE_STATIONS_DIR) + "/" + file, station);
  EXPECT_FALSE(outcome.refused) << file << ": " << outcome.message;
  return station;
}

// The largest time difference allowed: 2 minutes, but Pensacola's diurnal tide
// has turning points so flat near the equatorial days that the 0.001 ft its M1
// and OO1 differ by (Schureman's rounded means against the case's exact ones)
// moves them 3.2 minutes; without those two the test below holds it to 2.
struct ShippedStation {
  const char* file;
  double minutes;
};

constexpr ShippedStation ShippedStations[] = {
    {"BOSTON.TXT", 2}, {"CHASHARB.TXT", 2}, {"PENSACOL.TXT", 4}, {"SEATTLE.TXT", 2}};

TEST(HarmonicAgreement, AYearOfHighsAndLowsAgreesWithTheCaseEngineOnEveryShippedStation) {
  for (const ShippedStation& shipped : ShippedStations) {
    const Comparison c = CompareModels(Load(shipped.file));
    EXPECT_EQ(c.events.pointsA, c.events.pointsB) << shipped.file;
    EXPECT_GT(c.events.pointsA, 700u) << shipped.file;
    EXPECT_LE(c.events.minutes, shipped.minutes) << shipped.file;
    EXPECT_LE(c.events.height, 0.03) << shipped.file;
    EXPECT_LE(c.hourlyHeight, 0.03) << shipped.file;
  }
}

// M1 (row 18) and OO1 (row 15) are where the formulas differ most: left out on
// both sides, every shipped station agrees within 2 minutes and 0.006 ft.
TEST(HarmonicAgreement, WithoutM1AndOO1EveryShippedStationAgreesWithinTwoMinutes) {
  for (const ShippedStation& shipped : ShippedStations) {
    StationData station = Load(shipped.file);
    station.amplitude[15] = 0;
    station.amplitude[18] = 0;
    const Comparison c = CompareModels(station);
    EXPECT_EQ(c.events.pointsA, c.events.pointsB) << shipped.file;
    EXPECT_LE(c.events.minutes, 2.0) << shipped.file;
    EXPECT_LE(c.events.height, 0.006) << shipped.file;
  }
}

}  // namespace
}  // namespace tide
