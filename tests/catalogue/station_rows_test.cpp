#include "catalogue/station_rows.hpp"

#include <gtest/gtest.h>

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
  // subordinate's mark is there because some rows have one.
  EXPECT_EQ(lines[0],
            "noaa/8443970   tide                Boston           Boston, MA    US      0.0 km");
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

}  // namespace
}  // namespace tide
