/*
 * Pins how the text of a duration option becomes whole seconds, and the exact message for each
 * text refused. Accepted are unit forms with the larger unit first, clock forms that begin with
 * hours, and a bare number of hours. The option's name is passed in because every message opens
 * with it.
 */
#include "cli/duration_argument.hpp"

#include <gtest/gtest.h>

#include "command_kit/command_errors.hpp"

namespace tide {
namespace {

// A bare number is hours, so 1e-1 is 0.1 * 3600 = 360. The last case is a sixtieth of an hour cut
// to double precision and must still give 60.
TEST(ReadDurationSeconds, ReadsUnitsClockFormsAndHours) {
  const struct {
    const char* text;
    std::int64_t seconds;
  } cases[] = {
      {"10m", 600},      {"30min", 1800},  {"1h", 3600},
      {"1h30m", 5400},   {"90s", 90},      {"1h30m15s", 5415},
      {"2h15s", 7215},   {"0:10", 600},    {"1:30", 5400},
      {"1:30:15", 5415}, {"24:00", 86400}, {"1", 3600},
      {"0.5", 1800},     {"0.25", 900},    {"1e-1", 360},
      {"24", 86400},     {"1.5", 5400},    {"0.016666666666666666", 60},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadDurationSeconds(c.text, "--step"), c.seconds) << c.text;
}

// 0.0167 hours is 60.12 seconds, so it is refused rather than rounded. A colon selects the clock
// message: minutes need two digits (0:6 fails) and stay below 60 (0:60 fails).
TEST(ReadDurationSeconds, RefusesStepsThatAreNoWholeSeconds) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"0.0167", "--step '0.0167' is not a whole number of seconds: give it as e.g. 1m or 90s"},
      {"1.0001", "--step '1.0001' is not a whole number of seconds: give it as e.g. 1m or 90s"},
      {"30m1h",
       "--step '30m1h' is not a duration: expected e.g. 10m, 30min, 1h, 1h30m, 90s or "
       "0:10"},
      {"1h1h", "--step '1h1h' is not a duration: expected e.g. 10m, 30min, 1h, 1h30m, 90s or 0:10"},
      {"10 m", "--step '10 m' is not a duration: expected e.g. 10m, 30min, 1h, 1h30m, 90s or 0:10"},
      {"10M", "--step '10M' is not a duration: expected e.g. 10m, 30min, 1h, 1h30m, 90s or 0:10"},
      {"1234567h",
       "--step '1234567h' is not a duration: expected e.g. 10m, 30min, 1h, 1h30m, "
       "90s or 0:10"},
      {"0:6", "--step '0:6' is not a duration: expected H:MM or H:MM:SS"},
      {"0:60", "--step '0:60' is not a duration: expected H:MM or H:MM:SS"},
      {":10", "--step ':10' is not a duration: expected H:MM or H:MM:SS"},
      {"0:10:", "--step '0:10:' is not a duration: expected H:MM or H:MM:SS"},
      {"0:10:00:00", "--step '0:10:00:00' is not a duration: expected H:MM or H:MM:SS"},
      {"nan", "--step 'nan' is not a number"},
      {"", "--step '' is not a number"},
  };
  for (const auto& c : cases) {
    try {
      // Getting past this call means nothing was thrown; that is recorded and the loop goes on to
      // the other texts.
      ReadDurationSeconds(c.text, "--step");
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const UsageError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace tide
