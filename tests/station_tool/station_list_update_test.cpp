/*
 * Checks how one station's line is added to or replaced in the text of a station list, and how a
 * file name is looked up there by station name.
 */
#include "station_tool/station_list_update.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tide {
namespace {

const std::string Pad(44, ' ');  // "SEATTLE WA (9447130)" padded to column 64

TEST(UpdateStationList, AddsOrReplacesTheLineOfTheFile) {
  const ListedStation seattle{"SEATTLE WA (9447130)", "SEATTLE.TXT"};
  // The name has 20 characters, so 43 of the 44 blanks bring the file name to column 64.
  const std::string line = "SEATTLE WA (9447130)" + Pad.substr(1) + "SEATTLE.TXT\r\n";
  // An old line is found by its file name, whatever its case or quotes. Text from the byte 0x1A on
  // stays last, so the new line goes in before it.
  const struct {
    std::string before, after;
  } cases[] = {
      {"", line},
      {"A  X.TXT\r\n", "A  X.TXT\r\n" + line},
      {"A  X.TXT", "A  X.TXT\r\n" + line},                          // the last line gets its end
      {"A  X.TXT\n", "A  X.TXT\n" + line},                          // line feeds stay line feeds
      {"OLD  seattle.txt\r\nB  Y.TXT\r\n", line + "B  Y.TXT\r\n"},  // in its place
      {"A  X.TXT\r\n\x1A"
       "junk",
       "A  X.TXT\r\n" + line +
           "\x1A"
           "junk"},
      {"\"A, B  SEATTLE.TXT\"\r\n", line},
  };
  for (const auto& c : cases) EXPECT_EQ(UpdateStationList(c.before, seattle), c.after) << c.before;
}

TEST(FileNameListedFor, FindsAPlainFileNameByTheStationsName) {
  const std::string list = "BOSTON MA (8443970)" + std::string(44, ' ') + "BOSTON3.TXT\r\n" +
                           "SEATTLE WA (9447130)   ../SEATTLE.TXT\r\n";
  EXPECT_EQ(FileNameListedFor(list, "BOSTON MA (8443970)"), "BOSTON3.TXT");
  EXPECT_EQ(FileNameListedFor(list, "SEATTLE WA (9447130)"), "");  // not in the folder
  EXPECT_EQ(FileNameListedFor(list, "PENSACOLA FL (8729840)"), "");
  EXPECT_EQ(ListedFileName("NAME    FILE.TXT  \r\n"), "FILE.TXT");
  // A single word is a name without a file name, so the result is empty.
  EXPECT_EQ(ListedFileName("ALONE\r\n"), "");
}

}  // namespace
}  // namespace tide
