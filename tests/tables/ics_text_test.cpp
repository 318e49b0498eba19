// The pieces of an iCalendar file: escaped text, folded lines, UTC times and ids.
#include "tables/ics_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tide {
namespace {

// The instant `seconds` after 1970-01-01 00:00 UTC.
UtcSecond At(std::int64_t seconds) {
  return UtcSecond(std::chrono::seconds(seconds));
}

TEST(IcsText, EscapesBackslashesSemicolonsCommasAndLineEnds) {
  EXPECT_EQ(IcsText("CHARLESTON \"OFF\", SC; a\\b\r\nc"), "CHARLESTON \"OFF\"\\, SC\\; a\\\\b\\nc");
  EXPECT_EQ(IcsText("Brest"), "Brest");
}

TEST(IcsLine, FoldsAfter75OctetsNeverInsideACharacter) {
  EXPECT_EQ(IcsLine("SUMMARY:High"), "SUMMARY:High\r\n");
  const std::string line(80, 'a');
  EXPECT_EQ(IcsLine(line), std::string(75, 'a') + "\r\n " + std::string(5, 'a') + "\r\n");
  const std::string exact(75, 'b');
  EXPECT_EQ(IcsLine(exact), exact + "\r\n");
  // A two-octet letter across octet 75 goes whole onto the next line.
  const std::string accented = std::string(74, 'c') + "\xC3\xA5" + "d";
  EXPECT_EQ(IcsLine(accented), std::string(74, 'c') + "\r\n \xC3\xA5" + "d\r\n");
  // Continuation lines hold 74 octets after their blank.
  const std::string longer(75 + 74 + 3, 'e');
  EXPECT_EQ(IcsLine(longer), std::string(75, 'e') + "\r\n " + std::string(74, 'e') + "\r\n " +
                                 std::string(3, 'e') + "\r\n");
}

TEST(IcsUtcTime, WritesTheUtcFormOfADateTime) {
  EXPECT_EQ(IcsUtcTime(At(0)), "19700101T000000Z");
  EXPECT_EQ(IcsUtcTime(At(1782880664)), "20260701T043744Z");
}

TEST(IcsEventUid, NamesTheDayTheKindItsOrdinalAndTheStation) {
  EXPECT_EQ(IcsEventUid("noaa/8443970", "high", At(1782880664), 1),
            "20260701-high-1-noaa-8443970@tidepred");
  EXPECT_EQ(IcsEventUid("CHARLESTON \"OFF\" SUMTER", "slack (flood to ebb)", At(1782880664), 2),
            "20260701-slack-flood-to-ebb-2-charleston-off-sumter@tidepred");
  // Seconds later the same day: the same id.
  EXPECT_EQ(IcsEventUid("noaa/8443970", "high", At(1782880664 + 40), 1),
            IcsEventUid("noaa/8443970", "high", At(1782880664), 1));
}

TEST(IcsSummaryWord, UpperCasesTheFirstLetter) {
  EXPECT_EQ(IcsSummaryWord("high"), "High");
  EXPECT_EQ(IcsSummaryWord("max flood"), "Max flood");
  EXPECT_EQ(IcsSummaryWord("full moon"), "Full moon");
  EXPECT_EQ(IcsSummaryWord(""), "");
}

}  // namespace
}  // namespace tide
