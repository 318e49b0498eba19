// The one call of every front end: a station with its clock and units, or the
// problem, never a word on standard error; and calls from two threads at once.
#include "station_service/station_record.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "calendar/civil_date.hpp"
#include "station/temp_folder.hpp"

namespace tide {
namespace {

// A station opened with the default clock and units; a test fails on a problem.
StationRecord Opened(const char* text, const StationRequest& request = {}) {
  StationOutcome<StationRecord> outcome = OpenStation(text, request);
  // The function returns a value, so ASSERT macros, which need a void function, cannot be used
  // here. The exception ends the calling test with the problem's message as its reason.
  if (!outcome.HasValue()) throw std::runtime_error(outcome.Problem().message);
  return std::move(outcome.Value());
}

// 2026-07-01 12:00 UTC.
UtcSecond JulyNoon() {
  // In July both New York and Paris keep daylight time, so a clock stuck on standard time would
  // show the wrong offset.
  return UtcSecond(std::chrono::seconds(SecondsFromCivil({{2026, 7, 1}, 12, 0, 0})));
}

TEST(OpenStation, GivesACatalogueStationItsCivilClockAndItsOwnUnits) {
  const StationRecord boston = Opened("noaa/8443970");
  EXPECT_EQ(boston.zone.Description(), "America/New_York");
  EXPECT_EQ(boston.zone.Show(JulyNoon()).offsetSeconds, -4 * 3600);
  EXPECT_EQ(boston.units.name, "feet");
  const StationRecord brest = Opened("ticon/brest-822-fra-uhslc_fd");
  EXPECT_EQ(brest.zone.Description(), "Europe/Paris");
  EXPECT_EQ(brest.zone.Show(JulyNoon()).offsetSeconds, 2 * 3600);
  EXPECT_EQ(brest.units.name, "metres");
  // Brest would get Europe/Paris and metres by default, so both options have to take effect for
  // the checks below to hold.
  StationRequest utcInFeet;
  utcInFeet.utc = true;
  utcInFeet.units = "feet";
  const StationRecord asked = Opened("ticon/brest-822-fra-uhslc_fd", utcInFeet);
  EXPECT_EQ(asked.zone.Description(), "UTC");
  EXPECT_EQ(asked.units.name, "feet");
}

TEST(OpenStation, ReturnsWhatItRefusesAsAProblemOfItsKind) {
  // A station file of no catalogue station: its standard time has no known offset.
  testing::TempFolder folder;
  // Forty lines in all: two at the head, 37 alike and the name.
  std::string file = "0,0\r\n1,0\r\n";
  for (int k = 0; k < 37; ++k) file += "1,0\r\n";
  // The table below keeps a pointer into this string, so it must stay alive and unchanged until
  // the loop is done.
  const std::string own = folder.Write("OWN.TXT", file + "OWN STATION\r\n");
  StationRequest noOffset;
  noOffset.utc = true;
  const struct {
    const char* text;
    StationRequest request;
    // Usage stands for a request that cannot be met as typed, Work for a station file that cannot
    // be read.
    StationProblem::Kind kind;
    const char* message;
  } cases[] = {
      {"noaa/0000000",
       {},
       StationProblem::Kind::Usage,
       "STATION 'noaa/0000000' is no station file nor the id of a catalogue station"},
      {own.c_str(), noOffset, StationProblem::Kind::Usage,
       "--utc needs the station's standard-time offset from UTC: add --utc-offset HOURS (e.g. -5 "
       "for US Eastern)"},
      {"/dev/null",
       {},
       StationProblem::Kind::Work,
       "cannot read the station file /dev/null: it is not a regular file"},
  };
  for (const auto& c : cases) {
    const StationOutcome<StationRecord> outcome = OpenStation(c.text, c.request);
    ASSERT_FALSE(outcome.HasValue()) << c.text;
    EXPECT_EQ(outcome.Problem().kind, c.kind) << c.text;
    EXPECT_EQ(outcome.Problem().message, c.message) << c.text;
  }
}

TEST(OpenStation, GivesTheRowsOfAmbiguousWordsBothWholeAndForATerminal) {
  const StationOutcome<StationRecord> outcome = OpenStation("bay", {});
  ASSERT_FALSE(outcome.HasValue());
  const StationProblem& problem = outcome.Problem();
  EXPECT_EQ(problem.kind, StationProblem::Kind::Usage);
  // One line on 80 columns after "tidepred events: ".
  EXPECT_TRUE(problem.message.ends_with(" stations match 'bay': add words or give an id"))
      << problem.message;
  // 17 is the length of "tidepred events: ", which shares the line with the message.
  EXPECT_LE(problem.message.size() + 17, 80u) << problem.message;
  ASSERT_FALSE(problem.rows.empty());
  ASSERT_FALSE(problem.terminalRows.empty());
  std::size_t start = 0;
  while (start < problem.terminalRows.size()) {
    const std::size_t end = problem.terminalRows.find('\n', start);
    const std::string row = problem.terminalRows.substr(start, end - start);
    // The last line says how many more match; the rows fit 80 columns.
    if (!row.ends_with("lists them all)")) {
      // A byte of the form 10xxxxxx continues a character and is not counted. Ä is C3 84: C3
      // masked with C0 gives C0 and counts, 84 gives 80 and does not, so it takes one column.
      std::size_t columns = 0;  // UTF-8 characters: bytes that start one
      for (const char c : row) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
      EXPECT_LE(columns, 80u) << row;
    }
    start = end + 1;
  }
  // The whole rows must be longer in bytes than the terminal's, even with the closing line that
  // only the latter may have.
  EXPECT_GT(problem.rows.size(), problem.terminalRows.size());
}

// Opening a station picks a zone and units as well, so the two threads ask for stations that
// differ in both. Anything shared between the calls could show up as the other thread's answer.
TEST(OpenStation, TwoThreadsOpeningStationsOfTwoZonesAtOnceEachGetTheirOwn) {
  struct Ask {
    const char* text;
    const char* zone;
    int julyOffset;
    const char* units;
  };
  const Ask asks[] = {{"noaa/8443970", "America/New_York", -4 * 3600, "feet"},
                      {"ticon/brest-822-fra-uhslc_fd", "Europe/Paris", 2 * 3600, "metres"}};
  // Each thread counts in its own element, and the totals are compared only after both joins.
  std::vector<int> wrong(2, 0);
  const auto run = [&](std::size_t thread) {
    const Ask& ask = asks[thread];
    for (int round = 0; round < 20; ++round) {
      const StationOutcome<StationRecord> outcome = OpenStation(ask.text, {});
      if (!outcome.HasValue()) {
        ++wrong[thread];
        // A refused station is counted once and skipped, since there is no record to look into.
        continue;
      }
      const StationRecord& record = outcome.Value();
      const bool right = record.zone.Description() == ask.zone &&
                         record.zone.Show(JulyNoon()).offsetSeconds == ask.julyOffset &&
                         record.units.name == ask.units;
      if (!right) ++wrong[thread];
    }
  };
  // The thread copies the lambda, but its captures refer to asks and wrong in this test, so both
  // threads must be joined before the test returns.
  std::thread first(run, 0);
  std::thread second(run, 1);
  first.join();
  second.join();
  EXPECT_EQ(wrong, std::vector<int>({0, 0}));
}

}  // namespace
}  // namespace tide
