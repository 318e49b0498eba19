#include "catalogue/station_choice.hpp"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/place_choice.hpp"
#include "catalogue/shipped_catalogue.hpp"

namespace tide {
namespace {

// What a STATION argument chooses: the id, or "" with the number of
// candidates listed instead.
TEST(ChooseStation, ChoosesTheStationAloneInTheBestStandingElseListsTheMatches) {
  const struct {
    const char* text;
    const char* chosen;      // "" for none
    std::size_t candidates;  // listed when none is chosen
    bool byWords;
  } cases[] = {
      {"Boston", "noaa/8443970", 0, true},
      {"boston light", "noaa/8444162", 0, true},
      {"Honolulu", "noaa/1612340", 0, true},
      {"Brest", "ticon/brest-822-fra-uhslc_fd", 0, true},
      {"Kahului", "noaa/1615680", 0, true},  // NOAA's before TICON's of the same name
      // A state's code is the place's, though the name begins with its letters.
      {"Hilo HI", "noaa/1617760", 0, true},
      {"boston ma", "noaa/8443970", 0, true},
      {"noaa/8443970", "noaa/8443970", 0, false},
      {"ticon/brest-822-fra-uhslc_fd", "ticon/brest-822-fra-uhslc_fd", 0, false},
      // An id must be whole: no search for a shorter one.
      {"noaa/844397", "", 0, false},
      {"NOAA/8443970", "", 0, false},
      // Two prefixes of equal standing: listed.
      {"sydney", "", 2, false},
      // Whole words only: listed even when one is ahead.
      {"deer island", "noaa/BOS1110", 0, true},  // a current, named exactly
      {"island light", "", 2, false},
      {"nowhere at all", "", 0, false},
      {"   ", "", 0, false},
  };
  for (const auto& c : cases) {
    const StationChoice choice = ChooseStation(testing::ShippedDescriptions(), c.text);
    EXPECT_EQ(choice.station ? choice.station->id : "", c.chosen) << c.text;
    if (c.candidates > 0) {
      EXPECT_GE(choice.candidates.size(), c.candidates) << c.text;
    }
    if (choice.station) {
      EXPECT_EQ(choice.byWords, c.byWords) << c.text;
    }
  }
}

// Places as people name them, beside the ranking above: the words that name
// the place of one reference station of the kind asked for choose it, and a
// place copied from a list ("Boston, MA") is words like any other.
TEST(ChooseStation, WordsThatNameThePlaceOfOneReferenceStationChooseIt) {
  const struct {
    const char* text;
    const char* chosen;  // "" for none
    bool byPlace;
  } cases[] = {
      // The current station is named "Woods Hole"; the tide station there is not.
      {"Woods Hole", "noaa/8447930", true},
      {"woods hole", "noaa/8447930", true},
      {"Woods Hole, MA", "noaa/8447930", true},
      {"Woods Hole MA", "noaa/8447930", true},
      // Currents asked for: two of them bear the name, none is chosen.
      {"woods hole current", "", false},
      {"Boston, MA", "noaa/8443970", false},
      {"Boston,MA", "noaa/8443970", false},
      {"Honolulu, HI", "noaa/1612340", false},
      // A place with more than one reference tide station is still listed.
      {"Sydney", "", false},
  };
  for (const auto& c : cases) {
    const StationChoice choice = ChooseStation(testing::ShippedDescriptions(), c.text);
    EXPECT_EQ(choice.station ? choice.station->id : "", c.chosen) << c.text;
    EXPECT_EQ(choice.byPlace, c.byPlace) << c.text;
  }
}

TEST(PlaceAndName, ShowsThePlaceWhereTheNameAloneSaysLittle) {
  CatalogueStation station;
  station.name = "Oceanographic Institution";
  station.locality = "Woods Hole";
  EXPECT_EQ(PlaceAndName(station), "Woods Hole (Oceanographic Institution)");
  station.name = "Woods Hole";
  EXPECT_EQ(PlaceAndName(station), "Woods Hole");
  station.locality.clear();
  EXPECT_EQ(PlaceAndName(station), "Woods Hole");
}

TEST(IsIdShaped, IsOneWordWithLettersBeforeASlash) {
  const struct {
    const char* text;
    bool shaped;
  } cases[] = {{"noaa/8443970", true},  {"ticon/a-b", true}, {"a/1", true},
               {"noaa", false},         {"/noaa", false},    {"noaa/", false},
               {"./BOSTON.TXT", false}, {"no aa/1", false},  {"9/1", false}};
  for (const auto& c : cases) EXPECT_EQ(IsIdShaped(c.text), c.shaped) << c.text;
}

}  // namespace
}  // namespace tide
