#include "console/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace tide {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

struct FreeCase {
  double value;
  const char* text;
};

// Expected texts by hand from the free-format rules: sign position, digits,
// one blank; an exponent once the fixed form needs more than 16 positions.
TEST(FormatFree, WritesSignDigitsAndOneBlank) {
  const FreeCase cases[] = {
      {0.5, " .5 "},  // the documented examples
      {-2.5, "-2.5 "},
      {2024, " 2024 "},
      {0, " 0 "},
      {-0.0, " 0 "},
      {0.1, " .1 "},
      {0.1 + 0.2, " .3 "},  // .30000000000000004 has 17 significant digits
      {1.0 / 3.0, " .3333333333333333 "},
      {-1234.5, "-1234.5 "},
      {123456789.125, " 123456789.125 "},
      // Exact ties at the seventeenth digit round away from zero, as pictures do.
      {1234567890123456.5, " 1234567890123457 "},
      {100.00006103515625, " 100.0000610351563 "},
      {1e-5, " .00001 "},
      {1e15, " 1000000000000000 "},
      {1e-16, " .0000000000000001 "},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFree(c.value), c.text) << c.value;
}

TEST(FormatFree, UsesADExponentBeyondSixteenPositions) {
  const FreeCase cases[] = {
      {1e20, " 1D+20 "},  // trailing zeros and the bare point dropped
      {1e16, " 1D+16 "},
      {-1e16, "-1D+16 "},
      {1.5e-17, " 1.5D-17 "},
      {1e-17, " 1D-17 "},
      // 16 digits and two zeros after the point: 18 positions
      {0.001234567890123456, " 1.234567890123456D-03 "},
      {0.01 / 3.0, " 3.333333333333334D-03 "},  // 0.0033333333333333335 in binary
      {123456789012345678.0, " 1.234567890123457D+17 "},
      {1e300, " 1D+300 "},
      {-1.5e-300, "-1.5D-300 "},
      {5e-324, " 4.940656458412465D-324 "},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFree(c.value), c.text) << c.value;
}

TEST(FormatFree, NamesValuesWithoutDigits) {
  EXPECT_EQ(FormatFree(NotANumber), " NAN ");
  EXPECT_EQ(FormatFree(Infinity), " INF ");
  EXPECT_EQ(FormatFree(-Infinity), "-INF ");
}

TEST(NumberText, IsTheFreeFormWithoutItsBlank) {
  EXPECT_EQ(NumberText(2024), " 2024");
  EXPECT_EQ(NumberText(-2.5), "-2.5");
  EXPECT_EQ(NumberText(0.5), " .5");
}

struct PictureCase {
  const char* picture;
  double value;
  const char* text;
};

// Expected texts by hand: rounded half away from zero on the exact binary
// value, right-aligned, "-" before the first digit, 0 before the point when a
// position is free.
TEST(FormatPicture, RoundsAndAlignsInTheField) {
  const PictureCase cases[] = {
      {"###.#", -0.04, " -0.0"},  // a negative that rounds to 0 keeps "-"
      {"###.#", -0.0, "  0.0"},
      {"###.#", 0.25, "  0.3"},  // an exact tie goes away from zero
      {"###.#", -0.25, " -0.3"},
      {"###.#", 0.35, "  0.3"},  // 0.35 is 0.34999999999999997... in binary
      {"###.#", 2.45, "  2.5"},  // 2.4500000000000001776...
      {"####", 2024, "2024"},
      {"####", 12.5, "  13"},
      {"####", 0.4, "   0"},
      {"## HRS   ", 5, " 5 HRS   "},
      {"####.#   ", 3.14159, "   3.1   "},
      {"#.#", -0.5, "-.5"},  // no free position for the 0
      {".##", 0.5, ".50"},
      {"##.", 12.3, "12."},
      {"x##y", 7, "x 7y"},
      {"###.####", 12.3456789, " 12.3457"},
      {"##########.##", 2460462.5, "   2460462.50"},
      {"###.#######", 28.9841042, " 28.9841042"},
      {"ab", 5, "ab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatPicture(c.picture, c.value), c.text) << c.picture << " " << c.value;
  }
}

TEST(FormatPicture, ShowsTooWideValuesAfterAPercentSign) {
  const PictureCase cases[] = {
      {"##", 123, "%123"},
      {"##", -99, "%-99"},
      {"##", 999999, "%999999"},  // four positions more: still whole
      {"##", 1234567, "%1.234567D+06"},
      {"###.#", 999.96, "%1000.0"},  // widened by the rounding
      {".#", 0.96, "%1.0"},
      {"#", -0.3, "%-0"},
      {"###.#", 1e20, "%1D+20"},
      {"###.#", -1e300, "%-1D+300"},
      {"## HRS", 123, "%123 HRS"},
      {"###.#", NotANumber, "%NAN"},
      {"###.#", Infinity, "%INF"},
      {"###.#", -Infinity, "%-INF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatPicture(c.picture, c.value), c.text) << c.picture << " " << c.value;
  }
}

TEST(FormatPicture, HandlesExtremeMagnitudesAndLongFractions) {
  const std::string picture = "." + std::string(400, '#');
  const std::string tiny = FormatPicture(picture, 1e-300);
  ASSERT_EQ(tiny.size(), 401u);
  EXPECT_EQ(tiny.substr(0, 301), "." + std::string(299, '0') + "1");
  EXPECT_EQ(FormatPicture("###.#", 5e-324), "  0.0");
  EXPECT_EQ(FormatPicture("###.#", -5e-324), " -0.0");
  EXPECT_EQ(FormatPicture("#", 1.7976931348623157e308), "%1.797693134862316D+308");
}

// Any value that fits comes back, read as a number, within half a unit of the
// last decimal, and fills the field exactly.
TEST(FormatPicture, FittingValuesReadBackWithinHalfAUnit) {
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> spread(-999.0, 999.0);
  for (int i = 0; i < 2000; ++i) {
    const double value = spread(random);
    const std::string text = FormatPicture("####.##", value);
    ASSERT_EQ(text.size(), 7u) << value;
    EXPECT_NEAR(std::strtod(text.c_str(), nullptr), value, 0.005 + 1e-9) << value;
  }
}

double FromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Any double at all, read back from its free form, is the value rounded to 16
// significant digits; the text keeps the sign position and the one blank.
TEST(FormatFree, AnyBitPatternReadsBackAtSixteenDigits) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const double value = FromBits(random());
    const std::string text = FormatFree(value);
    ASSERT_GE(text.size(), 3u);
    ASSERT_TRUE(text.front() == ' ' || text.front() == '-') << text;
    ASSERT_EQ(text.back(), ' ') << text;
    ASSERT_LE(text.size(), 24u) << text;
    if (!std::isfinite(value)) continue;
    std::string readable = text;
    for (char& c : readable) {
      if (c == 'D') c = 'e';
    }
    char sixteen[40];
    std::snprintf(sixteen, sizeof sixteen, "%.15e", value);
    // printf rounds an exact tie to even; the free format rounds it away from zero.
    char exact[80];
    std::snprintf(exact, sizeof exact, "%.60e", std::fabs(value));
    const std::string tail(exact + 17, exact + 62);  // the digits after the sixteenth
    const bool tie = tail == "5" + std::string(tail.size() - 1, '0');
    const double read = std::strtod(readable.c_str(), nullptr);
    if (tie) {
      EXPECT_GE(std::fabs(read), std::fabs(value)) << text;
    } else {
      EXPECT_EQ(read, std::strtod(sixteen, nullptr)) << text;
    }
  }
}

// Any double through pictures of several shapes: either the field exactly, or
// a text after "%".
TEST(FormatPicture, AnyBitPatternFillsTheFieldOrIsMarked) {
  const char* pictures[] = {"#", "###.#", ".##", "##########.##", "## HRS   "};
  std::mt19937_64 random(11);
  for (int i = 0; i < 2000; ++i) {
    const double value = FromBits(random());
    for (const std::string picture : pictures) {
      const std::string text = FormatPicture(picture, value);
      if (text.find('%') == std::string::npos) {
        EXPECT_EQ(text.size(), picture.size()) << picture << " " << value;
      } else {
        EXPECT_EQ(text.find('%'), 0u) << picture << " " << value;
      }
    }
  }
}

struct TextCase {
  const char* picture;
  const char* text;
  const char* result;
};

TEST(FormatPictureText, CutsOrPadsToTheFieldWidth) {
  const TextCase cases[] = {
      {"\\    \\", "M2", "M2    "}, {"\\    \\", "LONGNAME", "LONGNA"},
      {"\\    \\", "", "      "},   {"\\\\", "ABC", "AB"},
      {"[\\  \\]", "AB", "[AB  ]"}, {"no field", "AB", "no field"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPictureText(c.picture, c.text), c.result);
}

}  // namespace
}  // namespace tide
