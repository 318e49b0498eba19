// Which of the sun and the moon --with names, and their events on the model's axis.
#include "tables/sky_rows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace tide {
namespace {

// The tests take the text of a choice through ReadSkyChoice, which yields either a choice or a
// refusal message, and then list events for choices built directly. The accepted texts show that
// order, repetition and a blank after the comma do not matter.
TEST(ReadSkyChoice, TakesSunMoonOrBothInEitherOrder) {
  struct Case {
    const char* text;
    bool sun;
    bool moon;
  };
  for (const Case& c : std::vector<Case>{{"sun", true, false},
                                         {"moon", false, true},
                                         {"sun,moon", true, true},
                                         {"moon, sun", true, true},
                                         {"sun,sun", true, false}}) {
    const auto choice = ReadSkyChoice(c.text);
    ASSERT_TRUE(std::holds_alternative<SkyChoice>(choice)) << c.text;
    EXPECT_EQ(std::get<SkyChoice>(choice).sun, c.sun) << c.text;
    EXPECT_EQ(std::get<SkyChoice>(choice).moon, c.moon) << c.text;
  }
}

TEST(ReadSkyChoice, RefusesAnythingElseInOneLine) {
  // Empty text is refused rather than read as choosing neither; so are an empty item on either
  // side of a comma, a capital letter and another separator.
  for (const char* text : {"", "stars", "sun,", ",moon", "Sun", "sun;moon"}) {
    const auto choice = ReadSkyChoice(text);
    ASSERT_TRUE(std::holds_alternative<std::string>(choice)) << text;
    EXPECT_EQ(std::get<std::string>(choice),
              "--with '" + std::string(text) + "' is not sun, moon or sun,moon");
  }
}

TEST(SkyEventsBetween, ListsTheChosenInTimeOrderInsideTheSpan) {
  // Boston, 2026-07-01 00:00 UTC and a week on.
  const GeoPosition boston{42.35389, -71.05028};
  // Day 20635 counted from 1970-01-01 is 2026-07-01.
  const UtcInstant from(UtcHours(20635.0 * 24));
  const UtcInstant to = from + UtcHours(7 * 24);
  const std::vector<TimedSkyEvent> sun = SkyEventsBetween({true, false}, boston, from, to);
  // A sunrise and a sunset on each of seven days.
  ASSERT_EQ(sun.size(), 14u);
  const std::vector<TimedSkyEvent> both = SkyEventsBetween({true, true}, boston, from, to);
  // The moon must add at least 13 events. It rises and sets some 50 minutes later each day, so a
  // week need not hold exactly 14.
  EXPECT_GT(both.size(), sun.size() + 12);
  for (std::size_t k = 0; k < both.size(); ++k) {
    EXPECT_GE(both[k].time, from);
    // The span is half open: an event at its very end belongs to the next span.
    EXPECT_LT(both[k].time, to);
    if (k > 0) {
      EXPECT_LE(both[k - 1].time, both[k].time);
    }
  }
  EXPECT_TRUE(SkyEventsBetween({}, boston, from, to).empty());
}

}  // namespace
}  // namespace tide
