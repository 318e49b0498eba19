#include "cli/station_operands.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tide {
namespace {

// The operands as typed, without quotes, and where the station's words end.
TEST(SplitStationOperands, TheStationsWordsRunToTheFirstDateSpanOrDayWord) {
  const struct {
    std::vector<std::string> operands;
    const char* station;
    std::vector<std::string> others;
  } cases[] = {
      {{"Boston"}, "Boston", {}},
      {{"Sydney", "Fort", "Denison"}, "Sydney Fort Denison", {}},
      {{"Sydney", "Fort", "Denison", "2027-01-05", "+7d"},
       "Sydney Fort Denison",
       {"2027-01-05", "+7d"}},
      {{"Boston,", "MA", "today"}, "Boston, MA", {"today"}},
      {{"woods", "hole", "+7d"}, "woods hole", {"+7d"}},
      {{"Boston", "7d"}, "Boston", {"7d"}},  // a span without its plus is refused as FROM
      {{"Boston", "2027/01/05", "tomorrow"}, "Boston", {"2027/01/05", "tomorrow"}},
      {{"Boston", "yesterday"}, "Boston", {"yesterday"}},
      {{"Pier", "21"}, "Pier 21", {}},                // a number alone is a word of a name
      {{"Boston", "tomorow"}, "Boston tomorow", {}},  // a misspelt day: the station says so
      {{"48.38N", "4.49W"}, "48.38N 4.49W", {}},      // a position in two words
      {{"42.36", "-71.05", "+1d"}, "42.36 -71.05", {"+1d"}},
      // An id is a station alone: what follows it is a date or refused as one.
      {{"noaa/8443970", "next"}, "noaa/8443970", {"next"}},
      // The first word is always the station's, even one that looks like a date.
      {{"2027-01-05"}, "2027-01-05", {}},
  };
  for (const auto& c : cases) {
    const StationOperands split = SplitStationOperands(c.operands, StartsDayOperands);
    EXPECT_EQ(split.station, c.station);
    EXPECT_EQ(split.others, c.others) << c.station;
    EXPECT_EQ(split.stationWords, c.operands.size() - c.others.size()) << c.station;
  }
}

TEST(SplitStationOperands, AtTakesDatesTimesAndNow) {
  const std::vector<std::string> operands{"Woods", "Hole", "2027-01-05", "10:00", "now"};
  const StationOperands split = SplitStationOperands(operands, StartsTimeOperands);
  EXPECT_EQ(split.station, "Woods Hole");
  EXPECT_EQ(split.others, (std::vector<std::string>{"2027-01-05", "10:00", "now"}));
  const std::vector<std::string> today{"Boston", "today"};
  EXPECT_EQ(SplitStationOperands(today, StartsTimeOperands).station, "Boston today");
}

TEST(HasDateShape, DatesAndTimesButNoNumbersOrPositions) {
  for (const char* word : {"2027-01-05", "2027/01/05", "2027-01-05T10:00", "2027/01/05/10:00",
                           "10:00", "26-07-01", "2027-13-45"}) {
    EXPECT_TRUE(HasDateShape(word)) << word;
  }
  for (const char* word : {"21", "42.36,-71.05", "48.38N", "-71.05", "", "Boston", "I-95"}) {
    EXPECT_FALSE(HasDateShape(word)) << word;
  }
}

TEST(HasSpanShape, SpansWithOrWithoutThePlus) {
  for (const char* word : {"+7d", "7d", "+2w", "12m", "+", "+7days"}) {
    EXPECT_TRUE(HasSpanShape(word)) << word;
  }
  for (const char* word : {"d", "7", "7y", "Boston", "d7", ""}) {
    EXPECT_FALSE(HasSpanShape(word)) << word;
  }
}

TEST(WithStationRead, NamesTheStationOfSeveralWordsOnly) {
  EXPECT_EQ(WithStationRead("FROM 'x' is not a date", "Sydney Fort Denison", 3),
            "FROM 'x' is not a date (STATION read as 'Sydney Fort Denison')");
  EXPECT_EQ(WithStationRead("FROM 'x' is not a date", "Boston", 1), "FROM 'x' is not a date");
}

}  // namespace
}  // namespace tide
