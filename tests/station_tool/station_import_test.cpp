/*
 * Checks how a table of tidal constants becomes the values of a station file. Table parses a text
 * into rows, and ImportConstants matches their names to the program's constituents, converts
 * amplitudes and phases as the options say, and reports missing and unknown names. Results are
 * read by constituent number, counted from 1, so M2 is element 1 and K1 element 4. The expected
 * figures are worked by hand, and the speeds used for the conversion are compared with those of
 * the engine.
 */
#include "station_tool/station_import.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/angles.hpp"
#include "astro/constituent_arguments.hpp"
#include "catalogue/constituent_spellings.hpp"
#include "catalogue/station_file_values.hpp"
#include "station_tool/tool_error.hpp"
#include "support/case_fixture.hpp"

namespace tide {
namespace {

// The plainest complete set of options: amplitudes pass through unchanged and phases only change
// sign. Other tests start from it and alter a field or two.
ImportOptions LocalFeet() {
  ImportOptions options;
  options.name = "TEST HARBOR";
  options.units = AmplitudeUnits::Feet;
  options.phase = PhaseReference::Local;
  return options;
}

// The offset is in hours, positive east of Greenwich. It is what turns a Greenwich phase into a
// local one.
ImportOptions GreenwichMetres(double utcOffset) {
  ImportOptions options = LocalFeet();
  options.units = AmplitudeUnits::Metres;
  options.phase = PhaseReference::Greenwich;
  options.utcOffset = utcOffset;
  return options;
}

// The file name given here is the one that the expected error messages begin with.
ConstantsTable Table(const std::string& text) {
  return ParseConstantsTable("TABLE.csv", text);
}

// Case, surrounding blanks and the published brackets make no difference, and several aliases may
// lead to one number. A mere beginning such as "M" or an empty name matches nothing.
TEST(FindConstituent, KnowsThePublishedSpellingsAndAliases) {
  const struct {
    const char* spelling;
    int k;
  } cases[] = {
      {"M2", 1},      {"m2", 1},      {"MK3", 8},    {"(MK)3", 8},    {"MN4", 10},    {"(MN)4", 10},
      {"NU2", 11},    {"Nu2", 11},    {"MU2", 13},   {"2N2", 14},     {"(2N)2", 14},  {"OO1", 15},
      {"(OO)1", 15},  {"Lmbda2", 16}, {"LAM2", 16},  {"LAMBDA2", 16}, {"lda2", 16},   {"MM", 20},
      {"Mm", 20},     {"SSA", 21},    {"Sa", 22},    {"MSF", 23},     {"MF", 24},     {"RHO", 25},
      {"Rho1", 25},   {"2Q1", 29},    {"(2Q)1", 29}, {"2SM2", 31},    {"(2SM)2", 31}, {"2MK3", 34},
      {"(2MK)3", 34}, {"MS4", 37},    {"(MS)4", 37}, {" K1 ", 4},
  };
  for (const auto& c : cases) EXPECT_EQ(FindConstituent(c.spelling), c.k) << c.spelling;
  for (const char* unknown : {"MSN2", "NO1", "SK3", "", "M", "MKS2"}) {
    EXPECT_FALSE(FindConstituent(unknown).has_value()) << unknown;
  }
}

TEST(FindConstituent, FindsEachOfTheProgramsOwnNamesAtItsRow) {
  for (int k = 1; k <= ConstituentCount; ++k) {
    EXPECT_EQ(FindConstituent(ConstituentNames()[k]), k) << ConstituentNames()[k];
  }
}

// The speeds that convert Greenwich phases are the ones the engine computes.
TEST(ConstituentSpellings, SpeedsAgreeWithTheEngine) {
  const ConstituentTable table = testing::TableForDates(StationData{}, "2024/06/01", "2024/06/03");
  // The engine's speeds are in radians, so they are divided back to degrees. The tolerance of 5e-7
  // is half a unit of the sixth decimal.
  for (int k = 1; k <= ConstituentCount; ++k) {
    EXPECT_NEAR(table.Row(k).speed / DegreesToRadians, ConstituentSpellings[k].speedDegreesPerHour,
                5e-7)
        << table.Row(k).name;
  }
}

TEST(ImportConstants, WritesMinusTheLocalPhaseLagReducedToAFullCircle) {
  const ImportResult result = ImportConstants(
      Table("Name,Amplitude,Phase\nM2,1,90\nS2,1,0\nK1,1,-30\nO1,1,400\n"), LocalFeet());
  // Hand computation: -90 -> 270, -0 -> 0, 30, -400 -> 320.
  EXPECT_DOUBLE_EQ(result.values.epoch[1], 270);
  EXPECT_DOUBLE_EQ(result.values.epoch[2], 0);
  // Negating a phase of 0 gives -0.0, which compares equal to 0, so the check above cannot tell
  // them apart. Only the sign bit shows that the minus is gone.
  EXPECT_FALSE(std::signbit(result.values.epoch[2]));
  EXPECT_DOUBLE_EQ(result.values.epoch[4], 30);
  EXPECT_DOUBLE_EQ(result.values.epoch[6], 320);
}

TEST(ImportConstants, TurnsGreenwichPhasesIntoLocalOnesBySpeedTimesOffset) {
  const ImportResult result = ImportConstants(
      Table("Name,Amplitude,Phase\nM2,1.371,109.2\nK1,0.143,205.6\n"), GreenwichMetres(-5));
  // Boston's M2 and K1: -(109.2 - 5 x 28.984104) = 35.72, -(205.6 - 5 x 15.041069) = 229.605345,
  // which its station file writes as 35.72 and 229.61.
  EXPECT_NEAR(result.values.epoch[1], 35.72052, 1e-9);
  // In steps: 5 x 15.041069 = 75.205345, and 205.6 - 75.205345 = 130.394655. Its negative lies
  // below zero, so 360 is added, giving 229.605345.
  EXPECT_NEAR(result.values.epoch[4], 229.605345, 1e-9);
  // East of Greenwich the offset counts the other way: -(109.2 + 28.984104) reduced.
  EXPECT_NEAR(ImportConstants(Table("Name,Amplitude,Phase\nM2,1,109.2\n"), GreenwichMetres(1))
                  .values.epoch[1],
              221.815896, 1e-9);
}

TEST(ImportConstants, ConvertsMetresToFeet) {
  const ImportResult metres =
      ImportConstants(Table("Name,Amplitude,Phase\nM2,1.371,0\nS2,0.3048,0\n"), GreenwichMetres(0));
  EXPECT_NEAR(metres.values.amplitude[1], 4.498031, 1e-6);  // 1.371 / 0.3048, Boston's 4.498
  // A foot is exactly 0.3048 metres, so this amplitude must come out as 1.
  EXPECT_DOUBLE_EQ(metres.values.amplitude[2], 1);
  const ImportResult feet =
      ImportConstants(Table("Name,Amplitude,Phase\nM2,1.371,0\n"), LocalFeet());
  EXPECT_DOUBLE_EQ(feet.values.amplitude[1], 1.371);
}

TEST(ImportConstants, KeepsCurrentsInKnots) {
  ImportOptions options = LocalFeet();
  // Currents take no length unit: the amplitudes stay as they are in the table, and the two
  // directions and a negative mean flow are carried over unchanged.
  options.units = AmplitudeUnits::Unset;
  options.kind = 1;
  options.flood = 313;
  options.ebb = 133;
  options.z0 = -0.217;
  const ImportResult result = ImportConstants(Table("Name,Amplitude,Phase\nM2,1.843,0\n"), options);
  EXPECT_DOUBLE_EQ(result.values.amplitude[1], 1.843);
  EXPECT_DOUBLE_EQ(result.values.floodAzimuth, 313);
  EXPECT_DOUBLE_EQ(result.values.ebbAzimuth, 133);
  EXPECT_DOUBLE_EQ(result.values.z0, -0.217);
  EXPECT_EQ(result.values.kind, 1);
}

TEST(ImportConstants, WritesMissingConstituentsAsZeroAndNamesThem) {
  const ImportResult result = ImportConstants(
      Table("Name,Amplitude,Phase\nM2,1,10\nS2,0.5,20\nMSN2,0.1,30\n"), LocalFeet());
  // Two of the 37 constituents are given, so 35 are missing, numbers 3 to 37. MSN2 is not among
  // the program's own, so it is reported as unknown with its line, 4 counting the header, and does
  // not stop the import.
  ASSERT_EQ(result.missing.size(), 35u);
  EXPECT_EQ(result.missing.front(), 3);
  EXPECT_EQ(result.missing.back(), 37);
  EXPECT_DOUBLE_EQ(result.values.amplitude[3], 0);
  EXPECT_DOUBLE_EQ(result.values.epoch[3], 0);
  ASSERT_EQ(result.unknown.size(), 1u);
  EXPECT_EQ(result.unknown[0].name, "MSN2");
  EXPECT_EQ(result.unknown[0].line, 4);
  const std::string file = FormatStationFile(result.values);
  // A missing constituent still gets its line in the file, with zero amplitude and phase.
  EXPECT_NE(file.find("\r\n0.000,0\r\n"), std::string::npos);
}

// FAIL returns from this function and throws nothing, so the handler cannot swallow it. The
// message must match in full. An exception of another type is not caught here and fails the test.
void ExpectError(const ConstantsTable& table, const ImportOptions& options,
                 const std::string& message) {
  try {
    ImportConstants(table, options);
    FAIL() << "no error, expected: " << message;
  } catch (const ToolError& error) {
    EXPECT_EQ(error.what(), message);
  }
}

// RHO and Rho1 are two spellings of constituent 25, so the repeat is found by number and not by
// text. The message quotes the later spelling and gives both lines.
TEST(ImportConstants, RefusesAConstituentGivenTwice) {
  ExpectError(Table("Name,Amplitude,Phase\nRHO,0.1,10\nM2,1,0\nRho1,0.2,20\n"), LocalFeet(),
              "TABLE.csv:4: Rho1 is given twice (\"Rho1\" here, also on line 2)");
}

// An unknown name is only reported when others are known. With none known there would be nothing
// but zeros to write, so the import is refused, and no line is named because the fault is the
// whole table's.
TEST(ImportConstants, RefusesATableWithNoConstituentItUses) {
  ExpectError(Table("Name,Amplitude,Phase\nMSN2,0.1,10\n"), LocalFeet(),
              "TABLE.csv: no constituent of the table is one the program uses");
}

TEST(ImportConstants, RefusesOptionsThatDoNotFitTogether) {
  // The table is sound and each set of options breaks one rule, so the throw can only come from
  // that rule.
  const ConstantsTable table = Table("Name,Amplitude,Phase\nM2,1,0\n");
  ImportOptions noOffset = GreenwichMetres(0);
  noOffset.utcOffset.reset();
  ImportOptions noUnits = LocalFeet();
  noUnits.units = AmplitudeUnits::Unset;
  ImportOptions noPhase = LocalFeet();
  noPhase.phase = PhaseReference::Unset;
  ImportOptions currentInMetres = LocalFeet();
  currentInMetres.kind = 1;
  currentInMetres.units = AmplitudeUnits::Metres;
  // Both directions are filled in so that metres are the only fault of this current.
  currentInMetres.flood = 10;
  currentInMetres.ebb = 190;
  ImportOptions currentWithoutEbb = LocalFeet();
  currentWithoutEbb.units = AmplitudeUnits::Unset;
  currentWithoutEbb.kind = 2;
  currentWithoutEbb.flood = 10;
  ImportOptions offsetForLocal = LocalFeet();
  offsetForLocal.utcOffset = -5;
  ImportOptions noName = LocalFeet();
  noName.name.clear();
  for (const ImportOptions& options :
       {noOffset, noUnits, noPhase, currentInMetres, currentWithoutEbb, offsetForLocal, noName}) {
    EXPECT_THROW(ImportConstants(table, options), ToolError);
  }
}

// Each text describes the same single row, so one set of checks serves them all. The count of 1
// also shows that headers, comments and blank lines are not taken for rows. In the last text D0
// and E1 are exponents: 1.5D0 is 1.5 and 2.0E1 is 20.
TEST(ParseConstantsTable, FindsTheColumnsByTheirHeaders) {
  const struct {
    const char* what;
    const char* text;
  } tables[] = {
      {"the shipped form", "Name,Amplitude,Phase,Speed\nM2,1.5,20,28.98\n"},
      {"another order, units", "Speed,Phase (deg),Constituent,Amplitude (m)\n28.98,20,M2,1.5\n"},
      {"a number column before the name",
       "Constituent #,Name,Amplitude,Phase,Speed,Description\n1,M2,1.5,20,28.98,Principal lunar\n"},
      {"tabs, comments and blank lines", "# exported\n\nname\tH\tG\n\nM2\t1.5\t20\n"},
      {"quoted fields", "\"Name\",\"Amplitude\",\"Phase GMT\"\n\"M2\",\"1.5\",\"20\"\r\n"},
      {"symbols and kappa", "Symbol,Amp,Kappa\nM2,1.5D0,2.0E1\n"},
  };
  for (const auto& t : tables) {
    const ConstantsTable table = Table(t.text);
    ASSERT_EQ(table.rows.size(), 1u) << t.what;
    EXPECT_EQ(table.rows[0].name, "M2") << t.what;
    EXPECT_DOUBLE_EQ(table.rows[0].amplitude, 1.5) << t.what;
    EXPECT_DOUBLE_EQ(table.rows[0].phase, 20) << t.what;
  }
}

TEST(ParseConstantsTable, NamesTheLineOfAFault) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"Name,Amplitude\nM2,1\n",
       "TABLE.csv:1: no phase column in the header row (looked for phase, phaselag, epoch, g, "
       "kappa, kappaprime)"},
      {"Name,Amplitude,Phase\nM2,1,20\nS2,0.5x,30\n",
       "TABLE.csv:3: the amplitude \"0.5x\" is not a number"},
      {"Name,Amplitude,Phase\nM2,1\n", "TABLE.csv:2: the row has 2 columns, the header 3 or more"},
      {"\n\n", "TABLE.csv: the table is empty"},
  };
  for (const auto& c : cases) {
    try {
      Table(c.text);
      FAIL() << c.text;
    } catch (const ToolError& error) {
      // The message is turned into a string because two char pointers would be compared by address
      // and not by content.
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace tide
