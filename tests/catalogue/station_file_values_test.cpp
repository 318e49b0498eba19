/*
 * Checks how a station's values become the text of a station file: number formatting, the quoting
 * of the name and the whole file put together. The number tests use printf as their yardstick,
 * because the digits must agree with it even at halves and for very long numbers. A name that
 * cannot be written is reported as an error text by QuoteForItemReader and as an exception by
 * FormatStationFile.
 */
#include "catalogue/station_file_values.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tide {
namespace {

// Lines count from 1, and each step skips the two characters of a line end. The file must have
// that many lines: a failed find gives npos, and npos + 2 wraps round to 1.
std::string Line(const std::string& file, int line) {
  std::size_t start = 0;
  for (int n = 1; n < line; ++n) start = file.find("\r\n", start) + 2;
  return file.substr(start, file.find("\r\n", start) - start);
}

TEST(FormatStationFile, WritesFortyCrLfLinesWithTheShippedDecimals) {
  StationFileValues values;
  values.floodAzimuth = 313;
  values.ebbAzimuth = 133;
  values.z0 = -0.2171;
  values.kind = 1;
  values.amplitude[1] = 1.8434;
  values.epoch[1] = 207.615;
  values.amplitude[2] = 0.0004;
  values.epoch[2] = 359.996;  // rounds to 360.00, written as 0.00
  values.amplitude[3] = -0.0001;
  values.epoch[3] = 12;
  values.name = "CHARLESTON HARBOR";
  const std::string file = FormatStationFile(values);
  int lines = 0;
  for (std::size_t at = 0; (at = file.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, 40);
  // The first line feed belongs to the first CR LF pair, so no bare one comes before it.
  EXPECT_EQ(file.find('\n'), file.find("\r\n") + 1);
  EXPECT_EQ(Line(file, 1), "313.0,133.0");
  EXPECT_EQ(Line(file, 2), "-0.217,1");
  EXPECT_EQ(Line(file, 3), "1.843,207.62");  // 207.615 is just below the half in binary
  EXPECT_EQ(Line(file, 4), "0.000,0.00");
  EXPECT_EQ(Line(file, 5), "0.000,12.00");
  EXPECT_EQ(Line(file, 6), "0.000,0");
  EXPECT_EQ(Line(file, 40), "CHARLESTON HARBOR");
}

TEST(FileNumberText, RoundsTheBinaryValueAsPrintfDoes) {
  const struct {
    double value;
    int decimals;
    const char* written;
  } cases[] = {
      {2.675, 2, "2.67"},       // 2.67499999... in binary
      {1.0005, 3, "1.000"},     // 1.000499999...
      {0.0005, 3, "0.001"},     // 0.000500000000000000010...
      {0.125, 2, "0.12"},       // an exact half: to the even digit
      {0.375, 2, "0.38"},       //
      {-0.0004, 3, "0.000"},    // rounds to zero: no "-"
      {-0.0005, 3, "-0.001"},   // -0.000500000000000000010...
      {359.996, 2, "360.00"},   //
      {123456.5, 0, "123456"},  // even
      {1e20, 1, "100000000000000000000.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileNumberText(c.value, c.decimals), c.written) << c.value;
  }
}

// Every value the file writes has printf's digits, and a number longer than
// printf's buffer keeps its cut.
TEST(FileNumberText, WritesWhatPrintfWrites) {
  const auto printed = [](double value, int decimals) {
    // snprintf writes at most 63 characters here and a terminator, which sets the cut that longer
    // numbers must share.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string written = text;
    // With no digit other than 0 the minus sign goes: "-0.000" becomes "0.000", while "-0.001"
    // stays.
    if (written.front() == '-' && written.find_first_not_of("-0.") == std::string::npos) {
      written.erase(0, 1);
    }
    return written;
  };
  for (int decimals : {0, 1, 2, 3}) {
    // The step is no round binary fraction, so some 25,000 values reach many different roundings.
    for (double value = -400; value < 400; value += 0.0312567) {
      ASSERT_EQ(FileNumberText(value, decimals), printed(value, decimals)) << value;
    }
    // 1e60 has 61 digits and fits without decimals, but with three it needs 65 characters and is
    // cut.
    for (double value : {1e60, -1e62, 1.5e300}) {
      EXPECT_EQ(FileNumberText(value, decimals), printed(value, decimals)) << value;
    }
  }
  EXPECT_EQ(FileNumberText(1e70, 3).size(), 63u);
}

// A comma or a leading blank calls for quotes. Quotes inside a name without either are left as
// they are.
TEST(QuoteForItemReader, QuotesOnlyWhatTheReaderWouldCut) {
  const struct {
    const char* name;
    const char* line;
  } cases[] = {
      {"BOSTON MA (8443970)", "BOSTON MA (8443970)"},
      {"FORT SUMTER, SC", "\"FORT SUMTER, SC\""},
      {" LEADING BLANK", "\" LEADING BLANK\""},
      {"SAY \"HI\"", "SAY \"HI\""},
  };
  for (const auto& c : cases) {
    const NameLine line = QuoteForItemReader(c.name);
    EXPECT_EQ(line.text, c.line);
    EXPECT_TRUE(line.error.empty());
  }
  // Refused are a name that needs quoting but already holds quotes, one with a line end, and one
  // of 256 characters.
  for (const std::string& bad :
       {std::string("A, \"B\""), std::string("TWO\r\nLINES"), std::string(256, 'N')}) {
    EXPECT_FALSE(QuoteForItemReader(bad).error.empty()) << bad;
  }
  StationFileValues values;
  values.name = "A, \"B\"";
  EXPECT_THROW(FormatStationFile(values), StationFileError);
}

}  // namespace
}  // namespace tide
