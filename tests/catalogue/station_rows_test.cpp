#include "catalogue/station_rows.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/shipped_catalogue.hpp"

namespace tide {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::size_t Columns(const std::string& line) {
  std::size_t n = 0;
  for (const char c : line) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// Long names (the USGS river gauges) and places in terminal rows: every line
// within 80 columns, what is cut ending in an ellipsis, and a row that is not
// cut holds its station's whole name.
TEST(StationRows, FitEightyColumnsWithEllipsesForATerminal) {
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"river"}, {"savannah"}, {"boston"}, {"sydney"}}) {
    StationQuery query{words, std::nullopt, std::nullopt};
    const std::vector<StationMatch> matches = FindStations(testing::ShippedDescriptions(), query);
    const std::vector<std::string> lines = Lines(StationRows(matches, TerminalColumns));
    ASSERT_EQ(lines.size(), matches.size()) << words[0];
    bool cut = false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      EXPECT_LE(Columns(lines[k]), 80u) << lines[k];
      const bool shortened = lines[k].find("\u2026") != std::string::npos;
      cut = cut || shortened;
      if (!shortened) {
        EXPECT_NE(lines[k].find(matches[k].station->name), std::string::npos) << lines[k];
      }
    }
    // River gauges' names are longer than a terminal row leaves them.
    if (words[0] == "river") {
      EXPECT_TRUE(cut);
    }
  }
}

TEST(StationRows, ShortRowsKeepTheColumnsAndTheDistance) {
  StationQuery query{{"boston"}, std::make_pair(42.3539, -71.0503), CatalogueKind::Tide};
  const std::vector<StationMatch> matches = FindStations(testing::ShippedDescriptions(), query);
  const std::vector<std::string> lines = Lines(StationRows(matches, TerminalColumns));
  ASSERT_FALSE(lines.empty());
  // Short ids (ticon/1104715) keep the id column narrow; the column of a
  // subordinate's mark is there, whole, because some rows have one, and the
  // place gives way to it.
  EXPECT_EQ(
      lines[0],
      "noaa/8443970   tide                       Boston        Boston,\u2026  US      0.0 km");
  for (const std::string& line : lines) EXPECT_LE(Columns(line), 80u) << line;
  // The whole rows keep latitude and longitude.
  EXPECT_NE(StationRows(matches).find("42.3539"), std::string::npos);
}

TEST(StationRows, CutsLongTextsWithAnEllipsis) {
  StationQuery query{{"savannah"}, std::nullopt, CatalogueKind::Tide};
  const std::vector<std::string> lines =
      Lines(StationRows(FindStations(testing::ShippedDescriptions(), query), TerminalColumns));
  ASSERT_GT(lines.size(), 2u);
  bool cut = false;
  for (const std::string& line : lines) {
    EXPECT_LE(Columns(line), 80u) << line;
    const std::size_t ellipsis = line.find("\u2026");
    // An ellipsis ends a cell: two blanks (or the line's end) follow it.
    if (ellipsis != std::string::npos) {
      cut = true;
      const std::string after = line.substr(ellipsis + std::string("\u2026").size());
      EXPECT_TRUE(after.empty() || after.starts_with("  ")) << line;
    }
  }
  EXPECT_TRUE(cut);
}

// What tells stations apart stays whole on 80 columns: each row holds its
// id, its kind and, for a subordinate station, "sub of" its reference's id;
// the name and the place give way first, the place with its region's code.
TEST(StationRows, KeepTheIdKindAndReferenceWholeOnATerminal) {
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"woods", "hole"}, {"boston"}, {"savannah"}, {"river"}}) {
    StationQuery query{words, std::nullopt, std::nullopt};
    const std::vector<StationMatch> matches = FindStations(testing::ShippedDescriptions(), query);
    const std::vector<std::string> lines = Lines(StationRows(matches, TerminalColumns));
    ASSERT_EQ(lines.size(), matches.size()) << words[0];
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const CatalogueStation& station = *matches[k].station;
      EXPECT_LE(Columns(lines[k]), 80u) << lines[k];
      EXPECT_TRUE(lines[k].starts_with(station.ShownId() + " ")) << lines[k];
      const std::string kind = station.kind == CatalogueKind::Tide ? " tide " : " current ";
      EXPECT_NE(lines[k].find(kind), std::string::npos) << lines[k];
      if (station.subordinate) {
        EXPECT_NE(lines[k].find("sub of " + station.subordinate->referenceId + " "),
                  std::string::npos)
            << lines[k];
      }
    }
  }
}

// Near a position every station matches: what is worth saying of the rest
// is how many lie close by.
TEST(MoreNearbyLine, CountsTheRestWithinFiftyKilometres) {
  StationQuery query{{}, std::make_pair(42.36, -71.05), std::nullopt};
  const std::vector<StationMatch> matches = FindStations(testing::ShippedDescriptions(), query);
  ASSERT_GT(matches.size(), 1000u);
  const std::span<const StationMatch> rest = std::span(matches).subspan(3);
  const auto within = static_cast<std::size_t>(std::count_if(
      rest.begin(), rest.end(), [](const StationMatch& m) { return *m.distanceKm <= 50; }));
  ASSERT_GT(within, 0u);  // Boston harbour has many
  EXPECT_EQ(MoreNearbyLine(rest), std::to_string(within) +
                                      (within == 1 ? " more station lies" : " more stations lie") +
                                      " within 50 km (--limit N shows N)");
  // In mid-ocean the nearest are far: nothing is said.
  StationQuery ocean{{}, std::make_pair(-50.0, -120.0), std::nullopt};
  const std::vector<StationMatch> far = FindStations(testing::ShippedDescriptions(), ocean);
  EXPECT_EQ(MoreNearbyLine(std::span(far).subspan(3)), std::nullopt);
}

TEST(StationRows, ShowThePlaceWithItsRegionsCodeOnATerminal) {
  CatalogueStation station;
  station.id = "noaa/COD0912";
  station.kind = CatalogueKind::Current;
  station.name = "Juniper Point";
  station.locality = "Woods Hole";
  station.region = "Massachusetts";
  station.regionCode = "MA";
  station.country = "US";
  const std::vector<StationMatch> matches{{&station, std::nullopt, {}}};
  EXPECT_EQ(StationRows(matches, TerminalColumns),
            "noaa/COD0912  current  Juniper Point  Woods Hole, MA  US\n");
  EXPECT_NE(StationRows(matches).find("Woods Hole, Massachusetts"), std::string::npos);
}

}  // namespace
}  // namespace tide
