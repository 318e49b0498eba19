#include "core/number_scan.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tide {
namespace {

// How much of each text is the number, and what its pieces are.
TEST(ScanNumber, TakesTheLongestPrefixThatIsANumber) {
  const struct {
    const char* text;
    std::size_t length;
    const char* magnitude;  // MagnitudeText, "" for no number
    bool negative;
  } cases[] = {
      {"12", 2, "12", false},
      {"-12.50", 6, "12.50", true},
      {"+.5", 3, "0.5", false},
      {"7.", 2, "7", false},
      {"1E5", 3, "1e5", false},
      {"1d-5", 4, "1e-5", false},
      {"2e+3/x", 4, "2e3", false},
      {"1E", 1, "1", false},  // a letter without digits is not part of it
      {"1E+", 1, "1", false},
      {"1Ex5", 1, "1", false},
      {"3.25 FT", 4, "3.25", false},
      {"12/06", 2, "12", false},
      {"", 0, "", false},
      {"-", 0, "", false},
      {".", 0, "", false},
      {"+.E5", 0, "", false},
      {" 5", 0, "", false},  // blanks are the caller's business
      {"x5", 0, "", false},
      {"--5", 0, "", false},
  };
  for (const auto& c : cases) {
    const ScannedNumber number = ScanNumber(c.text);
    EXPECT_EQ(number.length, c.length) << c.text;
    EXPECT_EQ(number.Found(), c.length > 0) << c.text;
    if (!number.Found()) continue;
    EXPECT_EQ(MagnitudeText(number), c.magnitude) << c.text;
    EXPECT_EQ(number.negative, c.negative) << c.text;
  }
}

TEST(ScanNumber, KeepsThePiecesAsWritten) {
  const ScannedNumber number = ScanNumber("-0012.3400D-017");
  EXPECT_EQ(number.integerDigits, "0012");
  EXPECT_EQ(number.fractionDigits, "3400");
  EXPECT_TRUE(number.exponentNegative);
  EXPECT_EQ(number.exponentDigits, "017");
}

// The value is strtod's reading of the same number: beyond the range it is
// infinite, below it 0 or a subnormal, and a lone sign of zero is kept.
TEST(NearestDouble, ReadsAsStrtodDoes) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12.5", 12.5},
      {"-2.5D2", -250},
      {"1e308", 1e308},
      {"1e400", std::numeric_limits<double>::infinity()},
      {"-1D400", -std::numeric_limits<double>::infinity()},
      {"1e-400", 0},
      {"4.9e-324", 4.9e-324},
      {"x", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(NearestDouble(ScanNumber(c.text)), c.value) << c.text;
  EXPECT_TRUE(std::signbit(NearestDouble(ScanNumber("-0"))));
}

}  // namespace
}  // namespace tide
