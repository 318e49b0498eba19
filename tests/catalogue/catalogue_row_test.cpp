/*
 * Compares CatalogueNumber with std::from_chars, first over the shipped catalogue and then over
 * short texts picked for their edges. ByFromChars is the yardstick in both, and results must agree
 * to the last bit.
 */
#include "catalogue/catalogue_row.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace tide {
namespace {

// The whole text must be used up and the value finite: "12a" stops before the a, and "inf" parses
// but is turned away here.
std::optional<double> ByFromChars(std::string_view text) {
  double value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

TEST(CatalogueNumber, IsWhatFromCharsGivesForEveryFieldOfTheShippedCatalogue) {
  std::ifstream file(std::string(TIDE_STATIONS_DIR) + "/catalogue.csv", std::ios::binary);
  std::string line;
  int compared = 0;
  while (std::getline(file, line)) {
    std::size_t start = 0;
    // With <= an empty field after a trailing comma is still visited; the last field sets start to
    // size + 1, which ends the loop.
    while (start <= line.size()) {
      const std::size_t end = std::min(line.find(',', start), line.size());
      // Quotes are ignored, so a quoted name with a comma is cut in two, which does no harm as
      // both readers get the same piece.
      const std::string_view field = std::string_view(line).substr(start, end - start);
      if (const std::optional<double> expected = ByFromChars(field)) {
        const std::optional<double> read = CatalogueNumber(field);
        ASSERT_TRUE(read) << field;
        // Comparing bits tells -0 from 0, which == on doubles would not.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*expected))
            << field;
        ++compared;
      }
      start = end + 1;
    }
  }
  // If the file failed to open, the loop would not run at all and the test would otherwise pass.
  EXPECT_GT(compared, 200000);
}

TEST(CatalogueNumber, TakesTheEdgesOfThePlainDecimalsAsFromCharsDoes) {
  for (const char* text :
       {"0", "-0", "1.", ".5", "-.5", "123456789012345", "1234567890123456", "0.000000000000001",
        "0.1234567890123456789", "9007199254740993", "1e-7", "-1E5", "2.5e+3", "00012.5000"}) {
    const std::optional<double> expected = ByFromChars(text);
    const std::optional<double> read = CatalogueNumber(text);
    ASSERT_EQ(read.has_value(), expected.has_value()) << text;
    if (read) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*expected))
          << text;
    }
  }
  for (const char* bad :
       {"", "-", ".", "1.2.3", "1,5", "+1", "0x10", "inf", "nan", "1e999", "12a"}) {
    EXPECT_FALSE(CatalogueNumber(bad)) << bad;
  }
}

}  // namespace
}  // namespace tide
