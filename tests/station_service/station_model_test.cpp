// Which model answers for a command's station: the case of each UTC year for a
// station data file (bit for bit as YearModel by CaseFormulas), the
// general harmonic model (AgencyConvention) for a catalogue station, however many constituents it
// publishes, with M1 in its agency's form.
#include "station_service/station_model.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calendar/civil_date.hpp"
#include "catalogue/catalogue.hpp"
#include "engine/harmonic_table.hpp"
#include "engine/case_formulas.hpp"
#include "engine/year_model.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

constexpr int Year = 2027;
constexpr double MetresPerFootHere = 0.3048;

constexpr int Eastern = -5 * 3600;

ResolvedStation Boston(std::vector<PublishedConstituent> constituents, const char* id) {
  ResolvedStation resolved;
  EXPECT_FALSE(
      LoadStationData(std::string(TIDE_STATIONS_DIR "/") + "BOSTON.TXT", resolved.data).refused);
  resolved.name = "BOSTON";
  resolved.fromFile = constituents.empty();
  if (!resolved.fromFile) resolved.catalogueId = id;
  resolved.constituents = std::move(constituents);
  return resolved;
}

const double July = static_cast<double>(DaysFromCivil({Year, 7, 1})) * 24;
const double YearStart = static_cast<double>(DaysFromCivil({Year, 1, 1})) * 24;

TEST(StationModel, AStationFileStaysOnTheCaseOfEachYearBitForBit) {
  const ResolvedStation station = Boston({}, "");
  const auto model = MakeStationModel(station, Eastern, Year, Year);
  ASSERT_NE(dynamic_cast<const YearModel*>(model.get()), nullptr);
  EXPECT_FALSE(GeneralModelConstituents(station));
  const YearModel expected(CaseFormulas(station.data, Eastern), Year, Year);
  for (double t = July; t < July + 48; t += 0.7) {
    EXPECT_EQ(model->At(t).value, expected.At(t).value);
    EXPECT_EQ(model->At(t).rate, expected.At(t).rate);
  }
  const auto events = model->Events(July, July + 72);
  const auto want = expected.Events(July, July + 72);
  ASSERT_EQ(events.size(), want.size());
  for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].time, want[i].time);
}

// M2 1 m at G 0 with, in turn, an M1, the compound MA2 and T3 (which the model
// does not know): the general model with what it knows, in feet, whether or not
// a constituent is outside the 37; only one outside them is counted for the
// headings. NOAA's M1 takes Schureman's argument, another agency's the
// perigee-in-argument form.
TEST(StationModel, ACatalogueStationGoesToTheGeneralModelWhateverItPublishes) {
  const struct {
    std::vector<PublishedConstituent> published;
    const char* id;
    std::vector<HarmonicConstant> predicted;
    M1Argument m1;
    std::optional<int> counted;
  } cases[] = {
      {{{"M2", 1.0, 0}, {"M1", 0.1, 30}},
       "noaa/8443970",
       {{"M2", 1.0 / MetresPerFootHere, 0}, {"M1", 0.1 / MetresPerFootHere, 30}},
       M1Argument::Schureman,
       std::nullopt},
      {{{"M2", 1.0, 0}, {"M1", 0.1, 30}},
       "kartverket/OSL",
       {{"M2", 1.0 / MetresPerFootHere, 0}, {"M1", 0.1 / MetresPerFootHere, 30}},
       M1Argument::PerigeeInArgument,
       std::nullopt},
      {{{"M2", 1.0, 0}, {"MA2", 0.1, 90}, {"T3", 0.5, 0}},
       "noaa/8443970",
       {{"M2", 1.0 / MetresPerFootHere, 0}, {"MA2", 0.1 / MetresPerFootHere, 90}},
       M1Argument::Schureman,
       2},
  };
  for (const auto& c : cases) {
    const ResolvedStation station = Boston(c.published, c.id);
    const auto model = MakeStationModel(station, Eastern, Year, Year);
    ASSERT_NE(dynamic_cast<const YearModel*>(model.get()), nullptr) << c.id;
    EXPECT_EQ(GeneralModelConstituents(station), c.counted) << c.id;
    const ConstituentTable table = BuildHarmonicTable(
        c.predicted, Year, CurveKindOf(station.data.kind), station.data.z0, c.m1);
    for (double t = July; t < July + 30; t += 1.3)
      EXPECT_EQ(model->At(t).value, EvaluateHarmonic(table, t - YearStart).value) << c.id;
  }
}

}  // namespace
}  // namespace tide
