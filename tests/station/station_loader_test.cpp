/*
 * Builds station files as text, loads them from a temporary folder and compares the resulting
 * station with known values. A load can end in three ways: it fills the station, returns a refused
 * outcome with a message, or throws a Failure when the file cannot be opened or ends too early.
 * Tests of the last two start from a station with known contents where they check that nothing was
 * changed. The made-up numbers follow a formula, so one generator serves the different layouts and
 * the expected values can be computed again.
 */
#include "station/station_loader.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/failure.hpp"
#include "station/temp_folder.hpp"

namespace tide {
namespace {

using testing::TempFolder;

// The 79 items of a made-up station, each value different so that a shifted
// item shows: constituent k has amplitude k/100 and epoch 10k - 5.
std::vector<std::string> StationNumbers() {
  // The first four items are flood azimuth, ebb azimuth, z0 and kind. Amplitudes are written with
  // an E exponent and epochs with a D exponent, so both forms get read: k = 5 gives "5.0E-2" and
  // "45D0", that is 0.05 and 45. With 37 constituents this makes 4 + 2 * 37 = 78 numbers; the
  // callers add the name as the 79th item.
  std::vector<std::string> numbers = {"313.0", "133.0", "5.203", "0"};
  for (int k = 1; k <= ConstituentCount; ++k) {
    numbers.push_back(std::to_string(k) + ".0E-2");
    numbers.push_back(std::to_string(10 * k - 5) + "D0");
  }
  return numbers;
}

// The 40-line layout: two numbers a line, then the name.
std::string FortyLines(const std::string& name, const std::string& lineEnd = "\r\n") {
  const std::vector<std::string> numbers = StationNumbers();
  std::string text;
  // Taking i + 1 needs an even count, which four items plus pairs always give. The 78 numbers fill
  // 39 lines, so constituent k stands on line k + 2, which the line numbers in the error tests
  // rely on.
  for (std::size_t i = 0; i < numbers.size(); i += 2) {
    text += numbers[i] + "," + numbers[i + 1] + lineEnd;
  }
  return text + name + lineEnd;
}

std::string OneLine(const std::string& name, const std::string& separator = ",") {
  std::string text;
  // The separator also follows the last number, so the name is an item of its own.
  for (const std::string& number : StationNumbers()) text += number + separator;
  return text + name + "\r\n";
}

void ExpectMadeUpStation(const StationData& station, const std::string& name) {
  EXPECT_EQ(station.name, name);
  EXPECT_DOUBLE_EQ(station.floodAzimuth, 313);
  EXPECT_DOUBLE_EQ(station.ebbAzimuth, 133);
  EXPECT_DOUBLE_EQ(station.z0, 5.203);
  EXPECT_DOUBLE_EQ(station.kind, 0);
  // The arrays are indexed from 1, as the constituents are. The epoch is expected with its sign
  // turned: "45D0" in the file is held as -45.
  for (int k = 1; k <= ConstituentCount; ++k) {
    EXPECT_DOUBLE_EQ(station.amplitude[k], k / 100.0) << k;
    EXPECT_DOUBLE_EQ(station.epoch[k], -(10.0 * k - 5)) << k;
  }
}

// A station that a refused load must leave as it was.
StationData Earlier() {
  // The values sit in the name, in z0 and at both ends of the constituent arrays, so a load that
  // stored only part of its data before refusing would show.
  StationData station;
  station.name = "EARLIER";
  station.z0 = 1.5;
  station.amplitude[1] = 2.5;
  station.epoch[37] = 99;
  return station;
}

// Checks just the fields that Earlier sets; a value changed there must be changed here too.
void ExpectEarlier(const StationData& station) {
  EXPECT_EQ(station.name, "EARLIER");
  EXPECT_DOUBLE_EQ(station.z0, 1.5);
  EXPECT_DOUBLE_EQ(station.amplitude[1], 2.5);
  EXPECT_DOUBLE_EQ(station.epoch[37], 99);
}

LoadOutcome Load(const std::string& bytes, StationData& station) {
  // The folder lives until the load has returned or thrown, and is removed in both cases.
  const TempFolder folder;
  return LoadStationData(folder.Write("STATION.TXT", bytes), station);
}

TEST(LoadStationData, EveryLayoutOfTheSameItemsLoadsTheSame) {
  const struct {
    const char* layout;
    std::string bytes;
  } layouts[] = {
      {"40 lines, CR LF", FortyLines("TEST HARBOR")},
      {"40 lines, LF alone", FortyLines("TEST HARBOR", "\n")},
      {"one line, commas", OneLine("TEST HARBOR")},
      {"one line, blanks", OneLine("TEST HARBOR", "  ")},
      {"one line, commas and blanks", OneLine("TEST HARBOR", " , ")},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.layout);
    // Starting from a filled station shows any field the load fails to set: epoch 37, for one,
    // must go from 99 to -365.
    StationData station = Earlier();
    const LoadOutcome outcome = Load(layout.bytes, station);
    EXPECT_FALSE(outcome.refused) << outcome.message;
    ExpectMadeUpStation(station, "TEST HARBOR");
  }
}

TEST(LoadStationData, HoldsEachEpochNegated) {
  // Two lines of zeros stand for the four leading items, then come constituents 1 and 2. The loop
  // fills in the other 35, since a file with fewer pairs would end too early.
  std::string bytes = "0,0\r\n0,0\r\n1.0,30\r\n1.0,-12.5\r\n";
  for (int k = 3; k <= ConstituentCount; ++k) bytes += "0.000,0\r\n";
  StationData station;
  ASSERT_FALSE(Load(bytes + "NEGATED\r\n", station).refused);
  EXPECT_DOUBLE_EQ(station.epoch[1], -30);
  EXPECT_DOUBLE_EQ(station.epoch[2], 12.5);
}

TEST(LoadStationData, ANameKeepsTheTextBeforeACommaUnlessQuoted) {
  StationData station;
  // The comma ends the item, and as the name is the last item read, " SC" is left over without
  // causing an error.
  ASSERT_FALSE(Load(FortyLines("FORT SUMTER, SC"), station).refused);
  EXPECT_EQ(station.name, "FORT SUMTER");
  ASSERT_FALSE(Load(FortyLines("\"FORT SUMTER, SC\""), station).refused);
  EXPECT_EQ(station.name, "FORT SUMTER, SC");
}

TEST(LoadStationData, ByteTwentySixEndsTheFile) {
  StationData station;
  ASSERT_FALSE(Load(FortyLines("HARBOR") + '\x1a' + "GARBAGE,,,\r\n", station).refused);
  EXPECT_EQ(station.name, "HARBOR");
  // Before the name it cuts the file short.
  const std::string bytes = FortyLines("HARBOR");
  // The search runs from the end of the text, where the name stands. All 78 numbers remain in
  // front of byte 26, so the name alone is missing.
  const std::string cut = bytes.substr(0, bytes.rfind("HARBOR")) + '\x1a' + "HARBOR\r\n";
  try {
    Load(cut, station);
    FAIL() << "read past the end";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code, failure_code::InputPastEnd);
  }
}

TEST(LoadStationData, RefusesAFileShorterThan144Bytes) {
  // 78 empty number items (each reads as 0) and a name fill the length exactly.
  const std::string items(78, ',');
  const std::string read144 = items + std::string(66, 'N');
  const std::string refused143 = items + std::string(65, 'N');
  ASSERT_EQ(read144.size(), 144u);

  StationData station = Earlier();
  const LoadOutcome refused = Load(refused143, station);
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(refused.message, "NOT ENOUGH DATA IN FILE - HIT ANY KEY TO CONTINUE");
  EXPECT_EQ(refused.reason, "not enough data in the file");
  ExpectEarlier(station);

  const LoadOutcome read = Load(read144, station);
  EXPECT_FALSE(read.refused) << read.message;
  EXPECT_EQ(station.name, std::string(66, 'N'));
  // Reads 0 rather than the earlier 1.5, so an empty item is stored as a value and not skipped.
  EXPECT_DOUBLE_EQ(station.z0, 0);
}

TEST(LoadStationData, AFileThatEndsEarlyFailsWithInputPastEnd) {
  const std::string whole = FortyLines("NO NAME");
  // Each cut stays above the 144-byte minimum, so the length check cannot refuse it first: the
  // whole text has 566 bytes and the shortest cut, its half, has 283.
  const std::string cuts[] = {
      whole.substr(0, whole.rfind("NO NAME")),  // after the 37th pair
      whole.substr(0, whole.rfind("NO NAME")) + "   ",
      whole.substr(0, whole.find("365D0")),  // the 37th epoch missing
      whole.substr(0, whole.size() / 2),
  };
  for (const std::string& cut : cuts) {
    StationData station = Earlier();
    try {
      Load(cut, station);
      FAIL() << "no failure for\n" << cut;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.code, failure_code::InputPastEnd);
      EXPECT_EQ(failure.location, failure_location::ReadStationData);
    }
    // Stands after the handler because the numbers read before the end was met must not have
    // reached the caller's station.
    ExpectEarlier(station);
  }
}

TEST(LoadStationData, RefusesABadNumberNamingItsLine) {
  const struct {
    std::string from, to;
    const char* message;
  } cases[] = {
      // The 5th constituent's epoch is on line 7 (line 2 + 5).
      {"45D0", "45X", "BAD NUMBER IN LINE 7 OF FILE - HIT ANY KEY TO CONTINUE"},
      {"313.0", "1E999", "BAD NUMBER IN LINE 1 OF FILE - HIT ANY KEY TO CONTINUE"},
      {"365D0", "1.2.3", "BAD NUMBER IN LINE 39 OF FILE - HIT ANY KEY TO CONTINUE"},
      {"5.203,0", "5.203,-1", "BAD STATION KIND IN LINE 2 OF FILE - HIT ANY KEY TO CONTINUE"},
      {"5.203,0", "5.203\r\n-0.5", "BAD STATION KIND IN LINE 3 OF FILE - HIT ANY KEY TO CONTINUE"},
  };
  for (const auto& c : cases) {
    std::string bytes = FortyLines("BAD");
    bytes.replace(bytes.find(c.from), c.from.size(), c.to);
    StationData station = Earlier();
    const LoadOutcome outcome = Load(bytes, station);
    EXPECT_TRUE(outcome.refused) << c.to;
    EXPECT_EQ(outcome.message, c.message);
    ExpectEarlier(station);
  }
}

TEST(LoadStationData, CountsLinesOfALineFeedFileForItsMessages) {
  std::string bytes = FortyLines("BAD", "\n");
  // The 6th constituent's epoch, on line 8.
  bytes.replace(bytes.find("55D0"), 4, "5x");
  StationData station;
  EXPECT_EQ(Load(bytes, station).message, "BAD NUMBER IN LINE 8 OF FILE - HIT ANY KEY TO CONTINUE");
}

TEST(LoadStationData, ANameThatIsNoReadableFileFailsWithFileNotFound) {
  const TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "FOLDER.TXT");
  // An empty name, a missing file and a folder must all end in the same thrown failure, not in a
  // refused outcome.
  const std::string names[] = {"", (folder.Path() / "MISSING.TXT").string(),
                               (folder.Path() / "FOLDER.TXT").string()};
  for (const std::string& name : names) {
    StationData station = Earlier();
    try {
      LoadStationData(name, station);
      FAIL() << "no failure for '" << name << "'";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.code, failure_code::FileNotFound);
      EXPECT_EQ(failure.location, failure_location::OpenStationData);
    }
    ExpectEarlier(station);
  }
}

TEST(LoadStationData, AFileWithoutReadPermissionFailsWithFileNotFound) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  const TempFolder folder;
  const std::string name = folder.Write("LOCKED.TXT", FortyLines("LOCKED"));
  // Permission is taken away only after the file is written. The folder can still be removed at
  // the end, because deleting a file depends on the rights of its folder.
  ASSERT_EQ(chmod(name.c_str(), 0), 0);
  StationData station;
  try {
    LoadStationData(name, station);
    FAIL() << "read a file without permission";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code, failure_code::FileNotFound);
  }
}

// Values copied by hand from the shipped files (first pair, last pair, name).
TEST(LoadStationData, LoadsEveryShippedStation) {
  // Epochs are given as the files have them and negated in the comparison below. The first and
  // last constituents are enough to show a shifted read. The last row is the one with a kind of 1
  // and azimuths other than 0.
  const struct {
    const char* file;
    const char* name;
    double flood, ebb, z0, kind, amplitude1, epoch1, amplitude37, epoch37;
  } shipped[] = {
      {"BOSTON.TXT", "BOSTON MA (8443970)", 0, 0, 5.203, 0, 4.498, 35.72, 0.030, 220.92},
      {"SEATTLE.TXT", "SEATTLE WA (9447130)", 0, 0, 6.640, 0, 3.488, 221.07, 0.039, 242.57},
      {"PENSACOL.TXT", "PENSACOLA FL (8729840)", 0, 0, 0.617, 0, 0.056, 1.80, 0.003, 29.60},
      {"CHASHARB.TXT", "CHARLESTON HARBOR OFF FORT SUMTER SC CURRENT (ACT6651)", 313, 133, -0.217,
       1, 1.843, 207.62, 0.060, 202.32},
  };
  for (const auto& s : shipped) {
    SCOPED_TRACE(s.file);
    StationData station;
    const LoadOutcome outcome =
        LoadStationData(std::string(TIDE_STATIONS_DIR) + "/" + s.file, station);
    EXPECT_FALSE(outcome.refused) << outcome.message;
    EXPECT_EQ(station.name, s.name);
    EXPECT_DOUBLE_EQ(station.floodAzimuth, s.flood);
    EXPECT_DOUBLE_EQ(station.ebbAzimuth, s.ebb);
    EXPECT_DOUBLE_EQ(station.z0, s.z0);
    EXPECT_DOUBLE_EQ(station.kind, s.kind);
    EXPECT_DOUBLE_EQ(station.amplitude[1], s.amplitude1);
    EXPECT_DOUBLE_EQ(station.epoch[1], -s.epoch1);
    EXPECT_DOUBLE_EQ(station.amplitude[37], s.amplitude37);
    EXPECT_DOUBLE_EQ(station.epoch[37], -s.epoch37);
  }
}

}  // namespace
}  // namespace tide
