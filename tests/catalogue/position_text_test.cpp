/*
 * Gives ReadPositionText positions as people paste them and texts it must refuse. A position comes
 * back as latitude first and longitude second, whatever order the text had.
 */
#include "catalogue/position_text.hpp"

#include <gtest/gtest.h>

namespace tide {
namespace {

TEST(ReadPositionText, TakesPastedPositions) {
  const struct {
    const char* text;
    double latitude, longitude;
  } cases[] = {
      {"48.38,-4.49", 48.38, -4.49},      {"48.38, -4.49", 48.38, -4.49},
      {"48.38 -4.49", 48.38, -4.49},      {"  48.38 ,  -4.49 ", 48.38, -4.49},
      {"48.38N 4.49W", 48.38, -4.49},     {"48.38N, 4.49W", 48.38, -4.49},
      {"48.38 N 4.49 W", 48.38, -4.49},   {"4.49W 48.38N", 48.38, -4.49},
      {"33.85s 151.23e", -33.85, 151.23}, {"-90,180", -90, 180},
      {"+42.35,-71.05", 42.35, -71.05},
  };
  for (const auto& c : cases) {
    // Hemisphere letters decide both sign and order: "4.49W 48.38N" gives 48.38 and -4.49, and
    // small letters work too. Without letters the first number is the latitude.
    const auto position = ReadPositionText(c.text);
    ASSERT_TRUE(position.has_value()) << c.text;
    EXPECT_DOUBLE_EQ(position->first, c.latitude) << c.text;
    EXPECT_DOUBLE_EQ(position->second, c.longitude) << c.text;
  }
}

TEST(ReadPositionText, RefusesWhatIsNoPosition) {
  // Among the refused are two latitudes, a letter on only one number, a minus sign together with a
  // letter, a letter before its number, and values off the globe.
  for (const char* text : {"", "48.38", "48.38,-4.49,3", "48.38N 4.49N", "4.49W 48.38E",
                           "48.38N -4.49", "-48.38N 4.49W", "91,0", "0,181", "48.38x,4",
                           "N 48.38 4.49", "48.38 N N 4.49", "nan,0", "brest"}) {
    EXPECT_FALSE(ReadPositionText(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace tide
