/*
 * Checks that an argument is read as a number only if its entire text is one, and that a refusal
 * is a UsageError. ReadNumberArgument takes fractions and exponents, ReadCountArgument only plain
 * digits from 1 up to the caller's limit.
 */
#include "command_kit/number_argument.hpp"

#include <gtest/gtest.h>

#include "command_kit/command_errors.hpp"

namespace tide {
namespace {

TEST(ReadNumberArgument, ReadsDecimalNumbersAsAWhole) {
  // The values are compared exactly. 4e-324 still gives the smallest double above zero and 0e-400
  // is a true zero, whereas 1e-400 is refused below because it would silently become 0.
  const struct {
    const char* text;
    double value;
  } cases[] = {{"0.5", 0.5},   {"-5", -5},     {"+5.75", 5.75},   {".25", 0.25},
               {"1e-2", 0.01}, {"-0.5", -0.5}, {"24", 24},        {"5.", 5},
               {"1E+2", 100},  {"0e-400", 0},  {"4e-324", 4e-324}};
  for (const auto& c : cases) EXPECT_EQ(ReadNumberArgument(c.text, "--step"), c.value) << c.text;
}

TEST(ReadNumberArgument, RefusesAnythingElse) {
  for (const char* text :
       {"",      "-",    "+",   "1h",  "1,5", " 1", "1 ", "inf", "-inf", "nan",    "NAN",
        "1e999", "0x10", "--1", "+-1", "e5",  "1e", ".",  "1d2", "1D2",  "1e-400", "\xd9\xa3"}) {
    EXPECT_THROW(ReadNumberArgument(text, "--step"), UsageError) << text;
  }
  try {
    ReadNumberArgument("half", "--step");
  } catch (const UsageError& error) {
    EXPECT_STREQ(error.what(), "--step 'half' is not a number");
  }
}

TEST(ReadCountArgument, TakesWholeNumbersInRange) {
  EXPECT_EQ(ReadCountArgument("20", "--limit", 1000), 20);
  EXPECT_EQ(ReadCountArgument("1000", "--limit", 1000), 1000);
  // "+5" and "1e2" are fine for ReadNumberArgument but not for a count, and neither is "2.",
  // although its value is whole.
  for (const char* text : {"0", "-1", "+5", "1001", "2.5", "2.", "1e2", "", "20x", "99999999999"}) {
    EXPECT_THROW(ReadCountArgument(text, "--limit", 1000), UsageError) << text;
  }
}

}  // namespace
}  // namespace tide
