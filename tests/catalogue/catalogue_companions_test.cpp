// The files beside catalogue.csv: the subordinate stations, the other
// published constituents and the short ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue_rows.hpp"
#include "station/temp_folder.hpp"

namespace tide {
namespace {

using testing::CatalogueHeader;
using testing::CatalogueRowValues;
using Type = ValueCorrection::Type;

// The differences a row must give, member by member (not by the builders
// that the reader uses).
EventOffsets Tide(EventOffset high, EventOffset low) {
  // The current's four members are left at their defaults, as a tide row gives nothing for them.
  EventOffsets offsets;
  offsets.high = high;
  offsets.low = low;
  return offsets;
}

// The arguments follow the order of the four time columns: slack before flood, flood, slack before
// ebb, ebb. Swapping two of them here would still compile, as they share one type.
EventOffsets Current(EventOffset slackBeforeFlood, EventOffset maxFlood, EventOffset slackBeforeEbb,
                     EventOffset maxEbb) {
  EventOffsets offsets;
  offsets.slackBeforeFlood = slackBeforeFlood;
  offsets.maxFlood = maxFlood;
  offsets.slackBeforeEbb = slackBeforeEbb;
  offsets.maxEbb = maxEbb;
  return offsets;
}

// 29 columns: 17 that describe the station, then the 12 from `reference` on that SubordinateRow
// takes as `offsets`. The error cases below count on this layout, for example high_time being
// column 19.
const std::string SubordinateHeader =
    "id,name,locality,region,region_code,country,latitude,longitude,kind,time_zone,utc_offset,"
    "datum,z0,flood,ebb,source,licence,reference,high_time,low_time,height_type,high_height,"
    "low_height,slack_before_flood_time,flood_time,slack_before_ebb_time,ebb_time,flood_ratio,"
    "ebb_ratio\r\n";

// Two reference stations: a tide (noaa/1) and a current (noaa/C1@5).
std::string References() {
  CatalogueRowValues tide;
  tide.id = "noaa/1";
  CatalogueRowValues current;
  current.id = "noaa/C1@5";
  current.kind = "current";
  current.datum = "";
  current.flood = "10";
  current.ebb = "190";
  return CatalogueHeader() + tide.Line() + current.Line();
}

// A subordinate row: the description, then `offsets` (the 12 last columns).
std::string SubordinateRow(const std::string& id, const std::string& kind,
                           const std::string& offsets) {
  // The commas keep the column count the same for both kinds: z0 is left empty for either, a tide
  // has empty flood and ebb columns, and a current gets 200 and 20 there. A comma too few would
  // make a case fail on its field count before reaching the fault it is meant to show.
  const bool tide = kind == "tide";
  return id + ",Sub " + id + ",Town,Region,RG,US,41.5,-70.6," + kind + ",America/New_York,-5," +
         (tide ? "MLLW" : "") + ",," + (tide ? "," : "200,20") + ",NOAA,public domain," + offsets +
         "\r\n";
}

// Twelve fields: the reference, two times, the height type and two heights, then six empty ones
// for the current's times and ratios.
const std::string RatioTide = "noaa/1,-16,-11,ratio,0.77,0.8,,,,,,";
const std::string DifferenceTide = "noaa/1,53,56,difference,0.06,-0.03,,,,,,";
// The mirror image for a current: after the reference the five tide columns are empty, then come
// four times and two ratios. The flood ratio 1.4 and ebb ratio 1.3 differ so that a mix-up between
// them shows.
const std::string FourTimesCurrent = "noaa/C1@5,,,,,,27,11,13,40,1.4,1.3";

CatalogueTexts Texts(const std::string& catalogue, const std::string& subordinates,
                     const std::string& constituents = "", const std::string& shortIds = "") {
  // The views need text that outlives the call: kept in a static list.
  static std::vector<std::string> held;
  // Growing past the reserve would move the strings, and a short string keeps its characters
  // inside itself, so views handed out earlier would dangle. A call adds four strings, so the
  // reserve lasts for 250 calls in one run of the program.
  held.reserve(1000);
  CatalogueTexts texts;
  texts.catalogue = held.emplace_back(catalogue);
  texts.subordinates = held.emplace_back(subordinates);
  texts.constituents = held.emplace_back(constituents);
  texts.shortIds = held.emplace_back(shortIds);
  // Error messages begin with these names, so the one-letter names tell which of the four texts a
  // fault was found in.
  texts.catalogueName = "c.csv";
  texts.subordinatesName = "s.csv";
  texts.constituentsName = "k.csv";
  texts.shortIdsName = "i.csv";
  return texts;
}

TEST(ParseCatalogue, ReadsSubordinateStationsAmongTheReferenceStationsInIdOrder) {
  const Catalogue catalogue = ParseCatalogue(
      Texts(References(), SubordinateHeader + SubordinateRow("noaa/0", "tide", RatioTide) +
                              SubordinateRow("noaa/2", "tide", DifferenceTide) +
                              SubordinateRow("noaa/D1", "current", FourTimesCurrent)));
  // The rows of both files are merged into one list by plain character order: digits before 'C',
  // 'C' before 'D'. So noaa/0 and noaa/2 land on either side of the reference noaa/1.
  std::vector<std::string> ids;
  for (const CatalogueStation& s : catalogue.stations) ids.push_back(s.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"noaa/0", "noaa/1", "noaa/2", "noaa/C1@5", "noaa/D1"}));

  const CatalogueStation& ratio = *FindById(catalogue, "noaa/0");
  EXPECT_EQ(ratio.name, "Sub noaa/0");
  EXPECT_EQ(ratio.datumName, "MLLW");
  // The line counts within s.csv, where noaa/0 follows the header; it is not the station's place
  // in the merged list.
  EXPECT_EQ(ratio.line, 2);
  EXPECT_FALSE(ratio.z0.has_value());
  // Stops the test here if the pointer is null, since the lines below read through it.
  ASSERT_TRUE(ratio.subordinate != nullptr);
  EXPECT_EQ(ratio.subordinate->referenceId, "noaa/1");
  // The reference noaa/1 names no bin. For noaa/D1 below, the 5 is taken from the end of its
  // reference id, noaa/C1@5.
  EXPECT_FALSE(ratio.subordinate->depthBin.has_value());
  EXPECT_EQ(ratio.subordinate->differences,
            Tide({-16, {Type::Ratio, 0.77}}, {-11, {Type::Ratio, 0.8}}));
  EXPECT_EQ(SubordinateMark(ratio), "sub of noaa/1");

  // A height difference as published, in metres.
  EXPECT_EQ(FindById(catalogue, "noaa/2")->subordinate->differences,
            Tide({53, {Type::Difference, 0.06}}, {56, {Type::Difference, -0.03}}));

  const CatalogueStation& current = *FindById(catalogue, "noaa/D1");
  EXPECT_EQ(current.kind, CatalogueKind::Current);
  EXPECT_EQ(current.floodDirection, 200);
  EXPECT_EQ(current.subordinate->referenceId, "noaa/C1@5");
  EXPECT_EQ(current.subordinate->depthBin, 5);
  // The row has four times but two ratios: 1.4 goes to the slack before flood as well as the
  // maximum flood, and 1.3 to the slack before ebb as well as the maximum ebb.
  EXPECT_EQ(current.subordinate->differences,
            Current({27, {Type::Ratio, 1.4}}, {11, {Type::Ratio, 1.4}}, {13, {Type::Ratio, 1.3}},
                    {40, {Type::Ratio, 1.3}}));

  // A null pointer is what marks a reference station, and its mark is then an empty text.
  EXPECT_EQ(FindById(catalogue, "noaa/1")->subordinate, nullptr);
  EXPECT_EQ(SubordinateMark(*FindById(catalogue, "noaa/1")), "");
}

// Each damaged file gives one line naming the file, the line and what is wrong.
TEST(ParseCatalogue, NamesTheLineAndTheFaultOfADamagedSubordinatesFile) {
  const auto one = [](const std::string& id, const std::string& kind, const std::string& row) {
    return SubordinateHeader + SubordinateRow(id, kind, row);
  };
  // "high_tide" is as long as "high_time", so the header keeps 29 columns and fails on the name. A
  // reference must be a reference station of the same kind: noaa/00 may not lean on noaa/0, itself
  // subordinate. The clash of noaa/C1@5 is reported against c.csv, whose row comes second in the
  // merged list, and before its unsuitable reference noaa/1 is noticed.
  const struct {
    std::string subordinates, message;
  } cases[] = {
      {"id,name\r\n", "s.csv:1: not a subordinate stations header: 2 columns instead of 29"},
      {std::string(SubordinateHeader).replace(SubordinateHeader.find("high_time"), 9, "high_tide"),
       "s.csv:1: not a subordinate stations header: column 19 is \"high_tide\", not "
       "\"high_time\""},
      {one("noaa/0", "tide", "noaa/1,-16,-11,percent,0.77,0.8,,,,,,"),
       "s.csv:2: height_type \"percent\" is neither ratio nor difference"},
      {one("noaa/0", "tide", "noaa/1,-16,,ratio,0.77,0.8,,,,,,"), "s.csv:2: low_time is empty"},
      {one("noaa/0", "tide", "noaa/1,-16,-11,ratio,-0.7,0.8,,,,,,"),
       "s.csv:2: high_height -0.7 is out of range"},
      {one("noaa/0", "tide", "noaa/1,-16,-11,ratio,0.7,0.8,1,,,,,"),
       "s.csv:2: slack_before_flood_time is not empty"},
      {one("noaa/D1", "current", "noaa/C1@5,4,,,,,27,11,13,40,1.4,1.3"),
       "s.csv:2: high_time is not empty"},
      {one("noaa/D1", "current", "noaa/C1@5,,,,,,27,11,13,,1.4,1.3"), "s.csv:2: ebb_time is empty"},
      {one("noaa/D1", "current", "noaa/C1@5,,,,,,27,11,13,2000,1.4,1.3"),
       "s.csv:2: ebb_time 2000 is out of range"},
      {one("noaa/0", "tide", "noaa/9,-16,-11,ratio,0.77,0.8,,,,,,"),
       "s.csv:2: reference noaa/9 of noaa/0 is no reference tide station of the catalogue"},
      {one("noaa/0", "tide", "noaa/C1@5,-16,-11,ratio,0.77,0.8,,,,,,"),
       "s.csv:2: reference noaa/C1@5 of noaa/0 is no reference tide station of the catalogue"},
      {SubordinateHeader + SubordinateRow("noaa/0", "tide", RatioTide) +
           SubordinateRow("noaa/00", "tide", "noaa/0,-16,-11,ratio,0.77,0.8,,,,,,"),
       "s.csv:3: reference noaa/0 of noaa/00 is no reference tide station of the catalogue"},
      {one("noaa/0", "tide", "noaa/0,-16,-11,ratio,0.77,0.8,,,,,,"),
       "s.csv:2: reference is the station itself"},
      {one("noaa/C1@5", "current", "noaa/1,,,,,,27,11,13,40,1.4,1.3"),
       "c.csv:3: id noaa/C1@5 is not after noaa/C1@5 (the rows must be sorted by id, each id "
       "once)"},
      {SubordinateHeader + SubordinateRow("noaa/2", "tide", RatioTide) +
           SubordinateRow("noaa/0", "tide", RatioTide),
       "s.csv:3: id noaa/0 is not after noaa/2 (the rows must be sorted by id, each id once)"},
      {SubordinateHeader + "noaa/0,Name\r\n", "s.csv:2: 2 fields instead of 29"},
  };
  for (const auto& c : cases) {
    try {
      ParseCatalogue(Texts(References(), c.subordinates));
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const CatalogueError& error) {
      // The whole text is compared, so a change of wording in the reader needs the same change in
      // the table.
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  // A subordinate station has no Z0 of its own.
  std::string withZ0 = SubordinateRow("noaa/0", "tide", RatioTide);
  // Puts 1 in the empty z0 column and leaves the number of fields at 29, so the row is not refused
  // for its length.
  withZ0.replace(withZ0.find("MLLW,,"), 6, "MLLW,1,");
  EXPECT_THROW(ParseCatalogue(Texts(References(), SubordinateHeader + withZ0)), CatalogueError);
}

const std::string ConstituentsHeader = "id,name,amplitude,phase\r\n";

TEST(ParseCatalogue, ReadsTheOtherConstituentsOfAStationUnlessOnlyDescriptionsAreAsked) {
  // '(' sorts before 'A', so M(KS)2 rightly stands between 2MS6 and MA2. The fourth row uses the
  // plain spelling MKS2, so both spellings are read.
  const std::string constituents = ConstituentsHeader +
                                   "noaa/1,2MS6,0.054321,242.04388\r\n"
                                   "noaa/1,M(KS)2,0.0031,21.02\r\n"
                                   "noaa/1,MA2,0.1543,335.04\r\n"
                                   "noaa/C1@5,MKS2,0.02,-10\r\n";
  const Catalogue catalogue = ParseCatalogue(Texts(References(), "", constituents));
  const std::vector<PublishedConstituent>& tide = catalogue.stations[0].extraConstituents;
  // Stops the test on a wrong count, as the lines below index the list.
  ASSERT_EQ(tide.size(), 3u);
  EXPECT_EQ(tide[0].name, "2MS6");
  EXPECT_EQ(tide[0].amplitude, 0.054321);
  EXPECT_EQ(tide[0].phase, 242.04388);
  // The name stays as the file spells it and is not turned into MKS2.
  EXPECT_EQ(tide[1].name, "M(KS)2");
  EXPECT_EQ(tide[2].name, "MA2");
  ASSERT_EQ(catalogue.stations[1].extraConstituents.size(), 1u);
  // A negative phase is kept as written, not brought round to 350.
  EXPECT_EQ(catalogue.stations[1].extraConstituents[0].phase, -10);

  // The same texts read for descriptions leave out both the further constituents and the
  // catalogue's own amplitudes, which are then absent rather than zero.
  const Catalogue descriptions =
      ParseCatalogue(Texts(References(), "", constituents), CatalogueContent::Descriptions);
  EXPECT_TRUE(descriptions.stations[0].extraConstituents.empty());
  EXPECT_FALSE(descriptions.stations[0].amplitude[1].has_value());
  // A station data file's 37, without the others.
  const Catalogue constants =
      ParseCatalogue(Texts(References(), "", constituents), CatalogueContent::Constants);
  EXPECT_TRUE(constants.stations[0].extraConstituents.empty());
  // The 37 columns are still read: 1.0 is what CatalogueRowValues writes for constituent 1, as
  // References changes no amplitude.
  EXPECT_EQ(constants.stations[0].amplitude[1], 1.0);
}

TEST(ParseCatalogue, NamesTheLineAndTheFaultOfADamagedConstituentsFile) {
  // The field count is checked before the header's wording, so a short header gets the plain count
  // message. A station's group cannot be reopened: noaa/1 after noaa/C1@5 is refused even though
  // its first group was good. Names are matched across spellings, so LAMBDA2 is caught as one of
  // the 37 columns. A number must fill its field, so "3x" is refused rather than read as 3.
  const struct {
    std::string constituents, message;
  } cases[] = {
      {"id,name,amplitude\r\n", "k.csv:1: 3 fields instead of 4"},
      {"id,name,amp,phase\r\n",
       "k.csv:1: not a constituents header: it must be "
       "id,name,amplitude,phase"},
      {ConstituentsHeader + "noaa/9,MA2,0.1,3\r\n",
       "k.csv:2: id noaa/9 is no station of the catalogue, or out of order (the rows must be "
       "grouped by id in the catalogue's order)"},
      {ConstituentsHeader + "noaa/C1@5,MA2,0.1,3\r\nnoaa/1,MA2,0.1,3\r\n",
       "k.csv:3: id noaa/1 is no station of the catalogue, or out of order (the rows must be "
       "grouped by id in the catalogue's order)"},
      {ConstituentsHeader + "noaa/1,MA2,0.1,3\r\nnoaa/C1@5,MA2,0.1,3\r\nnoaa/1,MB2,0.1,3\r\n",
       "k.csv:4: id noaa/1 is no station of the catalogue, or out of order (the rows must be "
       "grouped by id in the catalogue's order)"},
      {ConstituentsHeader + "noaa/1,LAMBDA2,0.1,3\r\n",
       "k.csv:2: name LAMBDA2 is one of the 37 of the catalogue's columns"},
      {ConstituentsHeader + "noaa/1,M(KS)2,0.1,3\r\nnoaa/1,ma2,0.1,3\r\n",
       "k.csv:3: name \"ma2\" is not an upper-case constituent name"},
      {ConstituentsHeader + "noaa/1,MA2,0.1,3\r\nnoaa/1,MA2,0.2,4\r\n",
       "k.csv:3: name MA2 is given twice for noaa/1"},
      {ConstituentsHeader + "noaa/1,MB2,0.1,3\r\nnoaa/1,MA2,0.2,4\r\n",
       "k.csv:3: name MA2 is not after MB2 (a station's rows are sorted by name)"},
      {ConstituentsHeader + "noaa/1,MA2,-0.1,3\r\n", "k.csv:2: amplitude -0.1 is out of range"},
      {ConstituentsHeader + "noaa/1,MA2,0.1,3x\r\n", "k.csv:2: phase \"3x\" is not a number"},
      {ConstituentsHeader + "noaa/1,MA2,0.1,3,4\r\n", "k.csv:2: more than 4 fields"},
      {ConstituentsHeader + "noaa/1,\"MA2\",0.1,3\r\n",
       "k.csv:2: a quoted field (none is written here)"},
  };
  for (const auto& c : cases) {
    try {
      ParseCatalogue(Texts(References(), "", c.constituents));
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const CatalogueError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  // noaa/0 is in the merged catalogue and its row is in order, so the refusal can come only from
  // its being subordinate: it has differences from a reference, not constants of its own.
  const std::string onSubordinate = ConstituentsHeader + "noaa/0,MA2,0.1,3\r\n";
  try {
    ParseCatalogue(Texts(References(),
                         SubordinateHeader + SubordinateRow("noaa/0", "tide", RatioTide),
                         onSubordinate));
    ADD_FAILURE() << "accepted constituents of a subordinate station";
  } catch (const CatalogueError& error) {
    EXPECT_EQ(std::string(error.what()), "k.csv:2: id noaa/0 is a subordinate station");
  }
}

const std::string ShortIdsHeader = "id,short_id\r\n";

TEST(FindById, TakesTheShortIdAsWellAsTheId) {
  // The file is sorted by id, which leaves the short ids unsorted here (x/1 before a/5). A lookup
  // by short id therefore cannot take the order of the stations for granted.
  const Catalogue catalogue = ParseCatalogue(
      Texts(References(), "", "", ShortIdsHeader + "noaa/1,x/1\r\nnoaa/C1@5,a/5\r\n"));
  const CatalogueStation* tide = FindById(catalogue, "noaa/1");
  ASSERT_NE(tide, nullptr);
  // Comparing pointers shows that both ids lead to the same station in the catalogue, not to an
  // equal copy. The pointer is good only while `catalogue` lives.
  EXPECT_EQ(FindById(catalogue, "x/1"), tide);
  EXPECT_EQ(tide->shortId, "x/1");
  EXPECT_EQ(tide->ShownId(), "x/1");
  EXPECT_EQ(FindById(catalogue, "a/5"), FindById(catalogue, "noaa/C1@5"));
  // A short id must match in full: neither the beginning of one ("x/") nor one with a digit more
  // ("a/50") finds a station.
  EXPECT_EQ(FindById(catalogue, "x/"), nullptr);
  EXPECT_EQ(FindById(catalogue, "a/50"), nullptr);
  // Without a short id of its own a station shows its id.
  const Catalogue plain = ParseCatalogue(Texts(References(), ""));
  // The member stays empty; ShownId falls back to the id without storing it as a short id.
  EXPECT_EQ(plain.stations[0].shortId, "");
  EXPECT_EQ(plain.stations[0].ShownId(), "noaa/1");
}

TEST(ParseCatalogue, RefusesAShortIdThatIsAnotherIdOrGivenTwice) {
  // Short ids share one lookup with the ids, so one that equals a station's id, even another
  // station's, would be ambiguous. A short id given twice is reported with both stations but no
  // line number, unlike the other faults.
  const struct {
    std::string shortIds, message;
  } cases[] = {
      {"id,short\r\n", "i.csv:1: not a short ids header: it must be id,short_id"},
      {ShortIdsHeader + "noaa/1,noaa/C1@5\r\n",
       "i.csv:2: short_id noaa/C1@5 is the id of a station of the catalogue"},
      {ShortIdsHeader + "noaa/1,x/1\r\nnoaa/C1@5,x/1\r\n",
       "i.csv: short_id x/1 is given to noaa/1 and noaa/C1@5"},
      {ShortIdsHeader + "noaa/9,x/9\r\n",
       "i.csv:2: id noaa/9 is not in the catalogue, or not in order (the rows must be sorted by "
       "id, each id once)"},
      {ShortIdsHeader + "noaa/1,x/1\r\nnoaa/1,y/1\r\n",
       "i.csv:3: id noaa/1 is not in the catalogue, or not in order (the rows must be sorted by "
       "id, each id once)"},
      {ShortIdsHeader + "noaa/1,\r\n", "i.csv:2: short_id is empty"},
  };
  for (const auto& c : cases) {
    try {
      ParseCatalogue(Texts(References(), "", "", c.shortIds));
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const CatalogueError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(ReadCatalogue, ReadsTheFilesBesideTheCatalogueAndDoesWithoutThem) {
  const testing::TempFolder folder;
  // ReadCatalogue is given this path alone and finds the companions by their fixed names in the
  // same folder.
  const std::string path = folder.Write(CatalogueFileName, References());
  // Read before the companions are written, so their absence must be no error.
  const Catalogue alone = ReadCatalogue(path);
  EXPECT_EQ(alone.stations.size(), 2u);
  folder.Write(SubordinatesFileName,
               SubordinateHeader + SubordinateRow("noaa/0", "tide", RatioTide));
  folder.Write(ConstituentsFileName, ConstituentsHeader + "noaa/1,MA2,0.1,3\r\n");
  folder.Write(ShortIdsFileName, ShortIdsHeader + "noaa/1,x/1\r\n");
  // The same path is read again and must show the files written since, so a result kept from the
  // first read would fail here.
  const Catalogue all = ReadCatalogue(path);
  ASSERT_EQ(all.stations.size(), 3u);
  // noaa/0 now sorts first, which moves noaa/1 from index 0 to index 1; the checks below use the
  // new place.
  EXPECT_NE(all.stations[0].subordinate, nullptr);
  EXPECT_EQ(all.stations[1].extraConstituents.size(), 1u);
  EXPECT_EQ(FindById(all, "x/1"), &all.stations[1]);
  // A damaged file beside it names itself.
  const std::string damaged =
      folder.Write(ConstituentsFileName, ConstituentsHeader + "noaa/1,MA2,0.1\r\n");
  try {
    ReadCatalogue(path);
    ADD_FAILURE() << "accepted a damaged constituents file";
  } catch (const CatalogueError& error) {
    EXPECT_EQ(std::string(error.what()), damaged + ":2: 3 fields instead of 4");
  }
}

}  // namespace
}  // namespace tide
