#include "graph/clock_marks.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace tide {
namespace {

std::vector<int> HoursOf(const std::vector<ClockMark>& marks) {
  std::vector<int> hours;
  for (const ClockMark& m : marks) hours.push_back(m.hour);
  return hours;
}

std::vector<double> TimesOf(const std::vector<ClockMark>& marks) {
  std::vector<double> times;
  for (const ClockMark& m : marks) times.push_back(m.t);
  return times;
}

TEST(ClockTimes, MidnightsOfStandardTimeAndOfUtc) {
  const ClockShift standard = [](double) { return 0.0; };
  EXPECT_EQ(ClockTimes(0, 72, 24, standard), (std::vector<double>{0, 24, 48, 72}));
  // A station on UTC-5 shown in UTC: 00:00 LST is 05:00 UTC, so the UTC
  // midnights fall 19 hours after the start of each standard day.
  const ClockShift utc = [](double) { return 5.0; };
  EXPECT_EQ(ClockTimes(0, 48, 24, utc), (std::vector<double>{19, 43}));
  // India's +5:30 shown against a +5 standard clock: hours on the half hour.
  const ClockShift halfHour = [](double) { return 0.5; };
  EXPECT_EQ(ClockTimes(0, 3, 1, halfHour), (std::vector<double>{0.5, 1.5, 2.5}));
}

TEST(DisplayedHours, TheHourSkippedInSpringIsNotMarked) {
  // Daylight saving from picture hour 50: the clock jumps from 02:00 to 03:00.
  const ClockShift spring = [](double t) { return t < 50 ? 0.0 : 1.0; };
  const std::vector<ClockMark> marks = DisplayedHours(48, 54, spring);
  EXPECT_EQ(HoursOf(marks), (std::vector<int>{0, 1, 3, 4, 5, 6, 7}));
  EXPECT_EQ(TimesOf(marks), (std::vector<double>{48, 49, 50, 51, 52, 53, 54}));
}

TEST(DisplayedHours, TheHourRepeatedInAutumnIsMarkedOnce) {
  // Standard time again from picture hour 50: the clock goes back from 03:00 to 02:00.
  const ClockShift autumn = [](double t) { return t < 50 ? 1.0 : 0.0; };
  const std::vector<ClockMark> marks = DisplayedHours(47, 53, autumn);
  EXPECT_EQ(HoursOf(marks), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(TimesOf(marks), (std::vector<double>{47, 48, 49, 51, 52, 53}));
}

TEST(DisplayedDays, EachMidnightStartsTheNextDate) {
  const ClockShift standard = [](double) { return 0.0; };
  const std::vector<GraphDay> days = DisplayedDays(0, 48, 2461010.5, standard);
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[1].start, 24);
  EXPECT_EQ(days[2].date, 2461012.5);
  // A zone that skips midnight itself (the change at 00:00): the day starts
  // at the change, 01:00 on the clock.
  const ClockShift atMidnight = [](double t) { return t < 24 ? 0.0 : 1.0; };
  const std::vector<GraphDay> skipped = DisplayedDays(0, 30, 2461010.5, atMidnight);
  ASSERT_EQ(skipped.size(), 2u);
  EXPECT_EQ(skipped[1].start, 24);
  EXPECT_EQ(skipped[1].date, 2461011.5);
}

TEST(ChooseHourStep, TheSmallestStepWithRoomEnough) {
  EXPECT_EQ(ChooseHourStep(46, 20), 1);   // one day over 1100 pixels
  EXPECT_EQ(ChooseHourStep(6.5, 20), 6);  // a week: 3 hours would be 19.5 pixels
  EXPECT_EQ(ChooseHourStep(6.5, 8), 2);
  EXPECT_EQ(ChooseHourStep(1.5, 20), 0);  // a month: not even noon
  EXPECT_EQ(ChooseHourStep(1.5, 8), 6);
}

}  // namespace
}  // namespace tide
