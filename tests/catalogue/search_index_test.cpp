#include "catalogue/search_index.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/shipped_catalogue.hpp"
#include "catalogue/station_choice.hpp"
#include "catalogue/station_lookup.hpp"
#include "catalogue_rows.hpp"
#include "station/temp_folder.hpp"

namespace tide {
namespace {

using testing::CatalogueHeader;
using testing::CatalogueRowValues;

const std::string Shipped = std::string(TIDE_STATIONS_DIR) + "/";

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Ids(const std::vector<StationMatch>& matches) {
  std::vector<std::string> ids;
  for (const StationMatch& match : matches) ids.push_back(match.station->id);
  return ids;
}

StationQuery Query(std::vector<std::string> words, std::optional<CatalogueKind> kind = {}) {
  StationQuery query;
  query.words = std::move(words);
  query.kind = kind;
  return query;
}

TEST(SearchIndex, TheCommittedIndexIsTheOneTheCatalogueGives) {
  const std::string made = SearchIndexText(Shipped + CatalogueFileName);
  EXPECT_EQ(Bytes(Shipped + SearchIndexFileName), made)
      << "run write-search-index stations (tools/catalogue/README.md)";
  // A line a station, after the line of the files' sizes.
  EXPECT_EQ(static_cast<std::size_t>(std::count(made.begin(), made.end(), '\n')),
            testing::ShippedDescriptions().stations.size() + 1);
}

// Every search of this table answers through the index as over the whole
// catalogue: the same matches in the same order, and the same choice.
TEST(ReadCatalogueForSearch, FindsWhatTheWholeCatalogueFindsFromAFewRows) {
  const struct {
    std::vector<std::string> words;
    std::optional<CatalogueKind> kind;
    bool few = true;  // a few candidates, not a quarter of the catalogue
  } cases[] = {
      {{"boston"}, {}},
      {{"Boston", "light"}, {}},
      {{"san", "francisco"}, CatalogueKind::Current},
      {{"current", "boston"}, {}},
      {{"currents"}, {}, false},
      {{"hi"}, {}},
      {{"Hilo HI"}, {}},
      {{"ÅLESUND"}, {}},
      {{"sao"}, {}},
      {{"noaa/8443970"}, {}},
      {{"ticon/6143"}, {}},
      {{"sydney"}, {}},
      {{"island", "light"}, {}},
      {{"portland", "head"}, CatalogueKind::Tide},
      {{"us", "ma"}, {}},
      {{"nowhere", "at", "all"}, {}},
  };
  const std::size_t all = testing::ShippedDescriptions().stations.size();
  for (const auto& c : cases) {
    const StationQuery query = Query(c.words, c.kind);
    const Catalogue some = ReadCatalogueForSearch(Shipped + CatalogueFileName, query);
    const std::string text = c.words.front() + (c.words.size() > 1 ? " " + c.words[1] : "");
    EXPECT_EQ(Ids(FindStations(some, query)),
              Ids(FindStations(testing::ShippedDescriptions(), query)))
        << text;
    if (c.few) {
      EXPECT_LT(some.stations.size(), all / 4) << text;
    }
    if (c.kind) continue;  // a choice takes no kind
    const StationChoice part = ChooseStation(some, text);
    const StationChoice whole = ChooseStation(testing::ShippedDescriptions(), text);
    EXPECT_EQ(part.station ? part.station->id : "", whole.station ? whole.station->id : "") << text;
    EXPECT_EQ(Ids(part.candidates), Ids(whole.candidates)) << text;
  }
}

// Words choose through the index what they choose over the whole catalogue;
// where the standings alone decide, the chosen station's row is all it reads.
TEST(ReadCatalogueForChoice, ChoosesAsTheWholeCatalogueFromTheChosenRowAlone) {
  const struct {
    const char* text;
    bool alone;  // the standings decide: one row read
  } cases[] = {
      {"boston", true},           // the one name that is the word
      {"Boston light", true},     //
      {"Hilo HI", true},          //
      {"sao", true},              // Sao Tome begins with it; the others hold it elsewhere
      {"Fall River", true},       //
      {"boston harbor", true},    // a name that begins with the words and holds them all
      {"seattle", true},          //
      {"portland head", true},    // the only match
      {"waimea", true},           //
      {"hi", false},              // many names begin with it
      {"current boston", false},  // two current names begin with "boston"
      {"NANTES", false},          // two names begin with it
      {"6143", false},            // in ids alone
      {"sydney", false},          // chosen by place from the rows
      {"island light", false},    //
      {"us ma", false},           //
      {"nowhere at all", false},  //
  };
  const Catalogue& whole = testing::ShippedDescriptions();
  for (const auto& c : cases) {
    const Catalogue some =
        ReadCatalogueForChoice(Shipped + CatalogueFileName, Query(StationWords(c.text)));
    const StationChoice part = ChooseStation(some, c.text);
    const StationChoice full = ChooseStation(whole, c.text);
    EXPECT_EQ(part.station ? part.station->id : "", full.station ? full.station->id : "") << c.text;
    EXPECT_EQ(part.byWords, full.byWords) << c.text;
    EXPECT_EQ(part.byPlace, full.byPlace) << c.text;
    EXPECT_EQ(Ids(part.candidates), Ids(full.candidates)) << c.text;
    EXPECT_EQ(some.stations.size() == 1, c.alone) << c.text << ": " << some.stations.size();
  }
}

TEST(ReadCatalogueForSearch, ReadsTheStationsShortIdsAndSubordinatesAsTheWholeRead) {
  const Catalogue some = ReadCatalogueForSearch(Shipped + CatalogueFileName, Query({"6143"}));
  const CatalogueStation* byShortId = FindById(some, "ticon/6143");
  ASSERT_NE(byShortId, nullptr);
  EXPECT_EQ(byShortId, FindById(some, "ticon/nantes_salorges-6143-fra-refmar"));
  const Catalogue waimea = ReadCatalogueForSearch(Shipped + CatalogueFileName, Query({"waimea"}));
  const CatalogueStation* subordinate = FindById(waimea, "noaa/1611401");
  ASSERT_NE(subordinate, nullptr);
  ASSERT_NE(subordinate->subordinate, nullptr);
  EXPECT_EQ(subordinate->subordinate->referenceId, "noaa/1611400");
  EXPECT_EQ(subordinate->line, FindById(testing::ShippedDescriptions(), "noaa/1611401")->line);
}

// An index made of other files is not trusted: not when a file's size
// differs, nor when a row is not where it says.
TEST(ReadCatalogueForSearch, ReadsWholeWhenTheIndexIsOfOtherFiles) {
  const testing::TempFolder folder;
  CatalogueRowValues a, b;
  a.id = "test/1";
  a.name = "Alpha";
  b.id = "test/2";
  b.name = "Bravo";
  const std::string path = folder.Write(CatalogueFileName, CatalogueHeader() + a.Line() + b.Line());
  folder.Write(SearchIndexFileName, SearchIndexText(path));
  EXPECT_EQ(Ids(FindStations(ReadCatalogueForSearch(path, Query({"bravo"})), Query({"bravo"}))),
            std::vector<std::string>{"test/2"});
  // The same size, other stations where the index has its rows.
  a.id = "test/3";
  a.name = "Bravo";
  b.id = "test/4";
  b.name = "Alpha";
  folder.Write(CatalogueFileName, CatalogueHeader() + a.Line() + b.Line());
  EXPECT_EQ(Ids(FindStations(ReadCatalogueForSearch(path, Query({"bravo"})), Query({"bravo"}))),
            std::vector<std::string>{"test/3"});
  EXPECT_EQ(LookUpStation(path, "test/3").station->name, "Bravo");
  EXPECT_EQ(LookUpStation(path, "test/1").outcome, LookUpOutcome::NoSuchId);
  // Another size.
  a.name = "Charlie";
  folder.Write(CatalogueFileName, CatalogueHeader() + a.Line() + b.Line());
  EXPECT_EQ(Ids(FindStations(ReadCatalogueForSearch(path, Query({"charlie"})), Query({"charlie"}))),
            std::vector<std::string>{"test/3"});
  EXPECT_EQ(LookUpStation(path, "test/3").station->name, "Charlie");
}

}  // namespace
}  // namespace tide
