#include "catalogue/catalogue.hpp"

#include <gtest/gtest.h>

#include <string>

#include "catalogue_rows.hpp"

namespace tide {
namespace {

using testing::CatalogueHeader;
using testing::CatalogueRowValues;

// Adds the outer quotes only; quotes inside the text must be doubled by the caller.
std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

TEST(ParseCatalogue, ReadsEveryColumnOfARow) {
  CatalogueRowValues row;
  row.id = "noaa/ACT6651";
  row.name = Quoted("Charleston Harbor, \"Off\" Fort Sumter");
  // Doubles the two inner quotes as CSV asks: the 5 characters of "Off" with its quotes become 7.
  // The comma in the name is why the field needs outer quotes.
  row.name.replace(row.name.find("\"Off\""), 5, "\"\"Off\"\"");
  row.locality = "Sullivans Island";
  row.region = "South Carolina";
  row.regionCode = "SC";
  row.latitude = "32.756";
  row.longitude = "-79.8703";
  row.kind = "current";
  row.zone = "America/New_York";
  row.offset = "-5";
  row.datum = "";
  row.z0 = "-0.217";
  row.flood = "313";
  row.ebb = "133";
  // Constituent k fills columns 16 + 2k and 17 + 2k, so 37 ends the row at column 91. The zero
  // amplitude of 20 and the missing 2 show that a given zero and an empty field are kept apart.
  row.constituents = {{1, {"1.843", "297.3"}}, {37, {"0.06", "92.6"}}, {20, {"0", "12"}}};
  const Catalogue catalogue = ParseCatalogue(CatalogueHeader() + row.Line(), "c.csv");
  ASSERT_EQ(catalogue.stations.size(), 1u);
  const CatalogueStation& s = catalogue.stations[0];
  EXPECT_EQ(s.id, "noaa/ACT6651");
  // The source's own id is what follows the slash.
  EXPECT_EQ(s.SourceStationId(), "ACT6651");
  EXPECT_EQ(s.name, "Charleston Harbor, \"Off\" Fort Sumter");
  EXPECT_EQ(s.locality, "Sullivans Island");
  EXPECT_EQ(s.region, "South Carolina");
  EXPECT_EQ(s.regionCode, "SC");
  EXPECT_EQ(s.country, "US");
  EXPECT_EQ(s.latitude, 32.756);
  EXPECT_EQ(s.longitude, -79.8703);
  EXPECT_EQ(s.kind, CatalogueKind::Current);
  EXPECT_EQ(s.timeZone, "America/New_York");
  EXPECT_EQ(s.standardOffsetHours, -5);
  EXPECT_EQ(s.datumName, "");
  EXPECT_EQ(s.z0, -0.217);
  EXPECT_EQ(s.floodDirection, 313);
  EXPECT_EQ(s.ebbDirection, 133);
  EXPECT_EQ(s.source, "Test source");
  EXPECT_EQ(s.licence, "public domain");
  EXPECT_EQ(s.amplitude[1], 1.843);
  EXPECT_EQ(s.phase[1], 297.3);
  EXPECT_EQ(s.amplitude[37], 0.06);
  EXPECT_EQ(s.amplitude[20], 0.0);  // a zero amplitude is a value, not a gap
  EXPECT_FALSE(s.amplitude[2].has_value());
  EXPECT_FALSE(s.phase[2].has_value());
  EXPECT_EQ(s.line, 2);
}

TEST(ParseCatalogue, TakesLineFeedEndsAByteOrderMarkAndBlankLines) {
  CatalogueRowValues a, b;
  a.id = "a/1";
  b.id = "b/2";
  std::string text = "\xEF\xBB\xBF" + CatalogueHeader() + a.Line() + "\r\n" + b.Line();
  // Dropping every CR turns all line ends into plain LF, that of the blank line included.
  std::erase(text, '\r');
  const Catalogue catalogue = ParseCatalogue(text, "c.csv");
  ASSERT_EQ(catalogue.stations.size(), 2u);
  EXPECT_EQ(catalogue.stations[1].id, "b/2");
  // The blank line gives no station but still counts: header 1, first row 2, blank 3, second row
  // 4.
  EXPECT_EQ(catalogue.stations[1].line, 4);
}

// A last row whose LF was lost ends at its CR, as it does with the LF.
TEST(ParseCatalogue, EndsALastRowAtACarriageReturnWithoutLineFeed) {
  CatalogueRowValues row;
  row.id = "a/1";
  // The phase of 37 is the last field of the row, so a CR that was not cut off would end up in
  // "12.5".
  row.constituents[37] = {"0.06", "12.5"};
  std::string text = CatalogueHeader() + row.Line();
  text.pop_back();
  const Catalogue catalogue = ParseCatalogue(text, "c.csv");
  ASSERT_EQ(catalogue.stations.size(), 1u);
  EXPECT_EQ(catalogue.stations[0].amplitude[37], 0.06);
  EXPECT_EQ(catalogue.stations[0].phase[37], 12.5);
}

// A catalogue of a plain first row and a second one changed.
std::string with(void (*change)(CatalogueRowValues&)) {
  CatalogueRowValues row;
  change(row);
  return CatalogueHeader() + CatalogueRowValues{}.Line() + row.Line();
}

// Each damaged catalogue gives one line naming the file, the line and what is wrong.
TEST(ParseCatalogue, NamesTheLineAndTheFaultOfADamagedFile) {
  const struct {
    std::string text, message;
  } cases[] = {
      {"", "c.csv: the catalogue is empty"},
      {"id,name\r\n", "c.csv:1: not a station catalogue header: 2 columns instead of 91"},
      {with([](CatalogueRowValues& r) {
         r.id = "test/2";
         r.latitude = "north";
       }),
       "c.csv:3: latitude \"north\" is not a number"},
      {with([](CatalogueRowValues& r) {
         r.id = "test/2";
         r.latitude = "91";
       }),
       "c.csv:3: latitude 91 is out of range"},
      {with([](CatalogueRowValues& r) {
         r.id = "test/2";
         // The text is refused as no number, not as out of range, because CatalogueNumber takes
         // finite values only.
         r.longitude = "inf";
       }),
       "c.csv:3: longitude \"inf\" is not a number"},
      {with([](CatalogueRowValues& r) {
         r.id = "test/2";
         r.kind = "wave";
       }),
       "c.csv:3: kind \"wave\" is neither tide nor current"},
      {with([](CatalogueRowValues& r) {
         r.id = "test/2";
         r.name = "";
       }),
       "c.csv:3: name is empty"},
      {with([](CatalogueRowValues& r) {
         r.id = "test/2";
         // The byte C3 opens a two-byte UTF-8 sequence, but the comma that follows the name cannot
         // be its second byte.
         r.name = "Ba\xC3";
       }),
       "c.csv:3: name is not UTF-8 text"},
      {with([](CatalogueRowValues& r) {
         r.id = "test/2";
         // Constituent 4 is K1. Both fields empty would mean that the station lacks it; one alone
         // is an error.
         r.constituents = {{4, {"0.1", ""}}};
       }),
       "c.csv:3: K1 has an amplitude or a phase without the other"},
      {with([](CatalogueRowValues& r) {
         r.id = "test/2";
         r.constituents = {{2, {"-0.1", "3"}}};
       }),
       "c.csv:3: S2_amplitude -0.1 is out of range"},
      {with([](CatalogueRowValues& r) {
         r.id = "test/2";
         // The number must fill the whole field, so the leading 1 does not save "1x".
         r.constituents = {{16, {"0.1", "1x"}}};
       }),
       "c.csv:3: LMBDA2_phase \"1x\" is not a number"},
      {with([](CatalogueRowValues& r) { r.id = "test/1"; }),
       "c.csv:3: id test/1 is not after test/1 (the rows must be sorted by id, each id once)"},
      {with([](CatalogueRowValues& r) { r.id = "test/0"; }),
       "c.csv:3: id test/0 is not after test/1 (the rows must be sorted by id, each id once)"},
      {CatalogueHeader() + "test/2,Name,Place\r\n", "c.csv:2: 3 fields instead of 91"},
      {CatalogueHeader() + "\"test/2,Name\r\n", "c.csv:2: a quoted field is not closed"},
      {CatalogueHeader() + "test/2,Na\"me\r\n", "c.csv:2: a double quote inside an unquoted field"},
      {CatalogueHeader() + "\"test/2\"x,Name\r\n",
       "c.csv:2: text after the closing quote of a field"},
      // A quote left open on line 4 runs on into the next row and closes there.
      {with([](CatalogueRowValues& r) { r.id = "test/2"; }) + "test/3,\"unterminated,foo\r\n" +
           "test/4,\"Name\",Place\r\n",
       "c.csv:4: text after the closing quote of a field (on line 5, in the row that starts "
       "on line 4)"},
      {CatalogueHeader() + "test/2,\"two\r\nlines\",Na\"me\r\n",
       "c.csv:2: a double quote inside an unquoted field (on line 3, in the row that starts on "
       "line 2)"},
      {CatalogueHeader() + "test/2,\"two\r\nlines\",\"open\r\n",
       "c.csv:2: a quoted field is not closed (on line 3, in the row that starts on line 2)"},
  };
  // ADD_FAILURE records a text that was wrongly accepted and lets the remaining cases run, where
  // FAIL would end the test.
  for (const auto& c : cases) {
    try {
      ParseCatalogue(c.text, "c.csv");
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const CatalogueError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(ParseCatalogue, RefusesAHeaderWithAColumnOutOfPlace) {
  std::string header = CatalogueHeader();
  // Only the two letters of the name are swapped, so the column count stays 91 and the fault must
  // be found by comparing names. Column 20 is 17 descriptive columns, the pair of constituent 1,
  // then the amplitude of constituent 2.
  header.replace(header.find("S2_amplitude"), 2, "K2");
  try {
    ParseCatalogue(header, "c.csv");
    FAIL();
  } catch (const CatalogueError& error) {
    EXPECT_EQ(std::string(error.what()),
              "c.csv:1: not a station catalogue header: column 20 is \"K2_amplitude\", not the "
              "amplitude of S2");
  }
}

// A stray CR before the header's line end is in its last column, the phase
// of MS4: the message names that column and shows the CR.
TEST(ParseCatalogue, BlamesTheColumnAStrayCarriageReturnIsIn) {
  std::string header = CatalogueHeader();
  // The header ends in CR LF, so two from the end is just before that CR. The text then ends in CR
  // CR LF, of which the last two are the line end and the first stays in the field.
  header.insert(header.size() - 2, "\r");
  try {
    ParseCatalogue(header, "c.csv");
    FAIL();
  } catch (const CatalogueError& error) {
    EXPECT_EQ(std::string(error.what()),
              "c.csv:1: not a station catalogue header: column 91 is \"MS4_phase\\r\", not the "
              "phase of MS4");
  }
}

TEST(ParseCatalogue, ReadsOnlyTheDescriptionsWhenAskedTo) {
  CatalogueRowValues row;
  // The amplitude of constituent 2 is the only fault. A full read must throw on it, while a read
  // of the descriptions must not look at it.
  row.constituents = {{1, {"1.5", "12"}}, {2, {"bad", "3"}}};
  const std::string text = CatalogueHeader() + row.Line();
  EXPECT_THROW(ParseCatalogue(text, "c.csv"), CatalogueError);
  const Catalogue catalogue = ParseCatalogue(text, "c.csv", CatalogueContent::Descriptions);
  ASSERT_EQ(catalogue.stations.size(), 1u);
  EXPECT_EQ(catalogue.stations[0].id, "test/1");
  EXPECT_EQ(catalogue.stations[0].z0, 1);
  // Even the good values of constituent 1 are left unset, so a catalogue read this way cannot be
  // used for constants.
  EXPECT_FALSE(catalogue.stations[0].amplitude[1].has_value());
  // The row's shape and its descriptions are still checked.
  row.latitude = "north";
  EXPECT_THROW(
      ParseCatalogue(CatalogueHeader() + row.Line(), "c.csv", CatalogueContent::Descriptions),
      CatalogueError);
}

TEST(ReadCatalogue, NamesAFileThatCannotBeRead) {
  // This check is needed as well as the try block below, which would pass silently if nothing were
  // thrown.
  EXPECT_THROW(ReadCatalogue("/nonexistent/catalogue.csv"), CatalogueError);
  try {
    ReadCatalogue("/nonexistent/catalogue.csv");
  } catch (const CatalogueError& error) {
    EXPECT_EQ(std::string(error.what()), "/nonexistent/catalogue.csv: cannot be read");
  }
}

TEST(FindById, FindsEveryStationAndNothingElse) {
  std::string text = CatalogueHeader();
  // The ids are in the byte order that ParseCatalogue demands: "a/1" is a prefix of "a/10" and so
  // comes first, and "a/10" comes before "a/2" because 1 sorts before 2.
  for (const char* id : {"a/1", "a/10", "a/2", "b/1"}) {
    CatalogueRowValues row;
    row.id = id;
    text += row.Line();
  }
  const Catalogue catalogue = ParseCatalogue(text, "c.csv");
  for (const char* id : {"a/1", "a/10", "a/2", "b/1"}) {
    // The assertion stops the test before the next line would follow a null pointer.
    ASSERT_NE(FindById(catalogue, id), nullptr) << id;
    EXPECT_EQ(FindById(catalogue, id)->id, id);
  }
  // These would sort before the first id, between two ids and after the last; "a/" is only the
  // beginning of one, and "A/1" differs only in case.
  for (const char* id : {"", "a", "a/", "a/3", "c/1", "A/1"})
    EXPECT_EQ(FindById(catalogue, id), nullptr);
}

}  // namespace
}  // namespace tide
