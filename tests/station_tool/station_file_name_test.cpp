/*
 * Checks how a short upper-case file name is made from a catalogue station's name and locality,
 * and how numbered variants of it are formed.
 */
#include "station_tool/station_file_name.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tide {
namespace {

TEST(PreferredFileName, TakesEightLettersFromTheNameForTyping) {
  // Charleston Harbor gives four letters of each word, without the part in brackets. A name with
  // no Latin letters falls back to the locality, then to STATION.
  const struct {
    const char *name, *locality, *file;
  } cases[] = {
      {"Boston", "", "BOSTON.TXT"},
      {"Pensacola", "", "PENSACOL.TXT"},
      {"Charleston Harbor (Off Fort Sumter)", "Sullivans Island", "CHARHARB.TXT"},
      {"St. Louis Bay", "", "STLOUISB.TXT"},
      {"Ålesund", "", "ALESUND.TXT"},
      {"Port 7", "", "PORT7.TXT"},
      {"東京", "Tokyo", "TOKYO.TXT"},
      {"東京", "", "STATION.TXT"},
  };
  for (const auto& c : cases) {
    CatalogueStation station;
    station.name = c.name;
    station.locality = c.locality;
    EXPECT_EQ(PreferredFileName(station), c.file) << c.name;
  }
}

TEST(CandidateFileNames, NumberTheNameWithinEightCharacters) {
  const std::vector<std::string> names = CandidateFileNames("CHARHARB.TXT");
  ASSERT_EQ(names.size(), 99u);
  // From index 1 on, names[i] carries the number i + 1. CHARHARB gives up one letter for 2 and two
  // for 10; BOSTON has room and keeps all six.
  EXPECT_EQ(names[0], "CHARHARB.TXT");
  EXPECT_EQ(names[1], "CHARHAR2.TXT");
  EXPECT_EQ(names[8], "CHARHAR9.TXT");
  EXPECT_EQ(names[9], "CHARHA10.TXT");
  EXPECT_EQ(CandidateFileNames("BOSTON.TXT")[1], "BOSTON2.TXT");
}

}  // namespace
}  // namespace tide
