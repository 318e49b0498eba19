#include "catalogue/station_rows.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tide {
namespace {

const Catalogue& Shipped() {
  static const Catalogue catalogue = ReadCatalogue(
      std::string(TIDE_STATIONS_DIR) + "/" + CatalogueFileName, CatalogueContent::Descriptions);
  return catalogue;
}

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

// Long TICON ids and names (the USGS river gauges) in terminal rows: every
// line within 80 columns, what is cut ending in an ellipsis.
TEST(StationRows, FitEightyColumnsWithEllipsesForATerminal) {
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"river"}, {"savannah"}, {"boston"}, {"sydney"}}) {
    StationQuery query{words, std::nullopt, std::nullopt};
    const std::vector<StationMatch> matches = FindStations(Shipped(), query);
    const std::string whole = StationRows(matches);
    const std::string shortRows = StationRows(matches, TerminalColumns);
    bool cut = false;
    for (const std::string& line : Lines(shortRows)) {
      EXPECT_LE(Columns(line), 80u) << line;
      cut = cut || line.find("\u2026") != std::string::npos;
    }
    bool wide = false;
    for (const std::string& line : Lines(whole)) wide = wide || Columns(line) > 80;
    EXPECT_EQ(cut, wide) << words[0];  // cut only where the whole rows do not fit
  }
}

TEST(StationRows, ShortRowsKeepTheColumnsAndTheDistance) {
  StationQuery query{{"boston"}, std::make_pair(42.3539, -71.0503), CatalogueKind::Tide};
  const std::vector<StationMatch> matches = FindStations(Shipped(), query);
  const std::vector<std::string> lines = Lines(StationRows(matches, TerminalColumns));
  ASSERT_FALSE(lines.empty());
  // The TICON ids among them take the id column to 28 characters.
  EXPECT_EQ(lines[0],
            "noaa/8443970                  tide  Boston             Boston, MA    US   0.0 km");
  for (const std::string& line : lines) EXPECT_LE(Columns(line), 80u) << line;
  // The whole rows keep latitude and longitude.
  EXPECT_NE(StationRows(matches).find("42.3539"), std::string::npos);
}

TEST(StationRows, CutsLongTextsWithAnEllipsis) {
  StationQuery query{{"abercorn"}, std::nullopt, std::nullopt};
  const std::vector<std::string> lines =
      Lines(StationRows(FindStations(Shipped(), query), TerminalColumns));
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) {
    EXPECT_EQ(Columns(line), 80u) << line;
    EXPECT_TRUE(line.starts_with("ticon/abercorn_creek_")) << line;
    EXPECT_NE(line.find("\u2026  tide  Abercorn Creek"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace tide
