// The shipped datums file against the catalogue it sits beside.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "catalogue/csv_records.hpp"
#include "catalogue/station_datums.hpp"
#include "shipped_catalogue.hpp"

namespace tide {
namespace {

std::string ShippedDatumsText() {
  // Binary mode keeps the line ends as they are in the file, on Windows too.
  std::ifstream in(StationDatumsPath(TIDE_STATIONS_DIR), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Row {
  std::string id;
  std::string name;
  double height;
};

std::vector<Row> ShippedRows() {
  // The file is read once per test program, while each call parses the text again and returns rows
  // that own their strings.
  static const std::string text = ShippedDatumsText();
  CsvRecords records(text, "datums.csv");
  CsvRecord record;
  std::vector<Row> rows;
  records.Next(record);  // the header
  // A row with fewer than three fields makes at() throw, and a height that does not start as a
  // number makes stod throw, so either fails the calling test.
  while (records.Next(record)) {
    rows.push_back(Row{std::string(record.fields.at(0)), std::string(record.fields.at(1)),
                       std::stod(std::string(record.fields.at(2)))});
  }
  return rows;
}

TEST(ShippedDatums, EveryRowIsATideStationsInIdOrderRisingWithItsChartDatumAtZero) {
  const std::vector<Row> rows = ShippedRows();
  ASSERT_FALSE(rows.empty());
  std::map<std::string, std::map<std::string, double>> byStation;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (k > 0) {
      // Ids must not fall, because ReadStationDatums finds a station's rows by halving the file.
      // Equal ids are the rows of one station.
      ASSERT_LE(rows[k - 1].id, rows[k].id) << rows[k].id;
      if (rows[k - 1].id == rows[k].id) {
        // Equal heights are allowed, since two datums may lie at the same level.
        ASSERT_LE(rows[k - 1].height, rows[k].height) << rows[k].id;
      }
    }
    // emplace reports false when the station already has a datum of that name.
    ASSERT_TRUE(byStation[rows[k].id].emplace(rows[k].name, rows[k].height).second) << rows[k].id;
  }
  for (const auto& [id, datums] : byStation) {
    const CatalogueStation* station = FindById(testing::ShippedCatalogue(), id);
    ASSERT_NE(station, nullptr) << id;
    ASSERT_EQ(station->kind, CatalogueKind::Tide) << id;
    // Asserted before at() below, which would throw if the chart datum had no row.
    ASSERT_EQ(datums.count(station->datumName), 1u) << id;
    EXPECT_EQ(datums.at(station->datumName), 0) << id;
    // Only levels: no ranges, inequalities or intervals.
    for (const char* notLevel : {"GT", "MN", "DHQ", "DLQ", "HWI", "LWI", "CRD_OFFSET"}) {
      EXPECT_EQ(datums.count(notLevel), 0u) << id << " " << notLevel;
    }
    // A reference station's mean sea level is its Z0.
    if (station->subordinate == nullptr && station->z0 && datums.count("MSL")) {
      // The tolerance is half a unit in the fourth decimal: 1.58604 would agree with 1.586, 1.5861
      // would not.
      EXPECT_NEAR(datums.at("MSL"), *station->z0, 0.00005) << id;
    }
  }
}

TEST(ShippedDatums, BostonAndBrestHaveTheirPublishedDatums) {
  std::map<std::string, double> boston;
  for (const StationDatum& d :
       ReadStationDatums(StationDatumsPath(TIDE_STATIONS_DIR), "noaa/8443970")) {
    boston[d.name] = d.height;
  }
  // NOAA's Boston: MSL 2.660 m, MLLW 1.074 m and NAVD88 2.752 m above station datum.
  EXPECT_EQ(boston.size(), 11u);
  // Heights are taken from chart datum, here MLLW, so 1.074 comes off each published figure: 2.660
  // - 1.074 = 1.586, 0 - 1.074 = -1.074 and 2.752 - 1.074 = 1.678.
  EXPECT_DOUBLE_EQ(boston["MSL"], 1.586);
  EXPECT_DOUBLE_EQ(boston["STND"], -1.074);
  EXPECT_DOUBLE_EQ(boston["NAVD88"], 1.678);
  const std::vector<StationDatum> brest =
      ReadStationDatums(StationDatumsPath(TIDE_STATIONS_DIR), "ticon/brest-822-fra-uhslc_fd");
  ASSERT_FALSE(brest.empty());
  // Rows rise with height, so the first is the lowest level and the last the highest.
  EXPECT_EQ(brest.front().name, "LAT");
  EXPECT_EQ(brest.back().name, "HAT");
  EXPECT_DOUBLE_EQ(brest.back().height, 7.475);
}

TEST(ShippedDatums, EveryReferenceTideStationButOneHasDatumsAndNoSubordinate) {
  std::set<std::string> withDatums;
  // A station has several rows; the set reduces them to one entry per id.
  for (const Row& row : ShippedRows()) withDatums.insert(row.id);
  std::vector<std::string> without;
  for (const CatalogueStation& station : testing::ShippedCatalogue().stations) {
    if (station.subordinate != nullptr) {
      // The database lends a subordinate its reference's datums: none is written.
      EXPECT_EQ(withDatums.count(station.id), 0u) << station.id;
    } else if (station.kind == CatalogueKind::Tide && withDatums.count(station.id) == 0) {
      without.push_back(station.id);
    }
  }
  // Fort Wadsworth: its chart datum, STND, has no published elevation.
  EXPECT_EQ(without, std::vector<std::string>{"noaa/8519024"});
}

}  // namespace
}  // namespace tide
