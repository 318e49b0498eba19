// Which model answers for a station: the case of each UTC year for a
// file and for a catalogue station of the 37 (bit for bit as YearlyCaseModel),
// the general harmonic model for one that publishes more.
#include "station_service/station_model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/civil_date.hpp"
#include "catalogue/catalogue.hpp"
#include "engine/harmonic_year_model.hpp"
#include "engine/yearly_case_model.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

constexpr int Year = 2027;
constexpr double MetresPerFootHere = 0.3048;

constexpr int Eastern = -5 * 3600;

ResolvedStation Boston(std::vector<PublishedConstituent> constituents) {
  ResolvedStation resolved;
  EXPECT_FALSE(
      LoadStationData(std::string(TIDE_STATIONS_DIR "/") + "BOSTON.TXT", resolved.data).refused);
  resolved.name = "BOSTON";
  resolved.constituents = std::move(constituents);
  return resolved;
}

const double July = static_cast<double>(DaysFromCivil({Year, 7, 1})) * 24;

TEST(StationModel, TheThirtySevenStayOnTheCaseOfEachYearBitForBit) {
  // A file, and a catalogue station whose constituents are all among the 37
  // (an extra of amplitude 0 and one the general model does not know change
  // nothing).
  for (const std::vector<PublishedConstituent>& constituents :
       {std::vector<PublishedConstituent>{},
        std::vector<PublishedConstituent>{{"M2", 1.2, 100}, {"(MK)3", 0.01, 5}},
        std::vector<PublishedConstituent>{{"M2", 1.2, 100}, {"MA2", 0, 0}, {"T3", 0.01, 3}}}) {
    const ResolvedStation station = Boston(constituents);
    const auto model = MakeStationModel(station, Eastern, Year, Year);
    ASSERT_NE(dynamic_cast<const YearlyCaseModel*>(model.get()), nullptr);
    EXPECT_FALSE(GeneralModelConstituents(station));
    const YearlyCaseModel expected(station.data, Eastern, Year, Year);
    for (double t = July; t < July + 48; t += 0.7) {
      EXPECT_EQ(model->At(t).height, expected.At(t).height);
      EXPECT_EQ(model->At(t).rate, expected.At(t).rate);
    }
    const auto events = model->Events(July, July + 72);
    const auto want = expected.Events(July, July + 72);
    ASSERT_EQ(events.size(), want.size());
    for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].time, want[i].time);
  }
}

TEST(StationModel, MoreThanTheThirtySevenGoToTheGeneralModelWithAllOfThem) {
  // M2 1 m at G 0, and the compound MA2 of 0.1 m: the general model with both,
  // in feet; the file's 37 are not what it predicts with.
  const ResolvedStation station = Boston({{"M2", 1.0, 0}, {"MA2", 0.1, 90}, {"T3", 0.5, 0}});
  const auto model = MakeStationModel(station, Eastern, Year, Year);
  ASSERT_NE(dynamic_cast<const HarmonicYearModel*>(model.get()), nullptr);
  EXPECT_EQ(GeneralModelConstituents(station), 2);
  const std::vector<HarmonicConstant> constants{{"M2", 1.0 / MetresPerFootHere, 0},
                                                {"MA2", 0.1 / MetresPerFootHere, 90}};
  const HarmonicTable table =
      BuildHarmonicTable(constants, Year, station.data.kind, station.data.z0);
  const double yearStart = static_cast<double>(DaysFromCivil({Year, 1, 1})) * 24;
  for (double t = July; t < July + 30; t += 1.3)
    EXPECT_EQ(model->At(t).height, EvaluateHarmonic(table, t - yearStart).height);
}

}  // namespace
}  // namespace tide
