#include "graph/clock_marks.hpp"

#include <array>
#include <cmath>

namespace tide {
namespace {

double Clock(double t, const ClockShift& shift) {
  return t + shift(t);
}

// The earliest t in [low, high] whose clock has reached target, given that
// low's clock is before it and high's is not.
double FirstReaching(double target, double low, double high, const ClockShift& shift) {
  for (int i = 0; i < 60 && high - low > 1e-9; ++i) {
    const double middle = (low + high) / 2;
    (Clock(middle, shift) < target ? low : high) = middle;
  }
  return high;
}

// The picture time when the clock shows target; the shift is taken where the
// clock reads it, so a few rounds settle on the right side of any change.
double TimeAtClock(double target, double guess, const ClockShift& shift) {
  double t = target - shift(guess);
  for (int round = 0; round < 4; ++round) {
    const double next = target - shift(t);
    if (next == t) return t;
    if (Clock(std::min(t, next), shift) < target && Clock(std::max(t, next), shift) >= target)
      return FirstReaching(target, std::min(t, next), std::max(t, next), shift);
    t = next;
  }
  return t;
}

}  // namespace

std::vector<double> ClockTimes(double from, double to, double everyHours, const ClockShift& shift) {
  std::vector<double> times;
  double k = std::ceil(Clock(from, shift) / everyHours - 1e-9);
  const double lastClock = Clock(to, shift);
  for (; k * everyHours <= lastClock + 1e-9; ++k) {
    const double t = TimeAtClock(k * everyHours, from, shift);
    if (t < from - 1e-9 || t > to + 1e-9) continue;
    if (!times.empty() && t <= times.back() + 1e-9) continue;
    times.push_back(t);
  }
  return times;
}

int ChooseHourStep(double pixelsPerHour, double minimumPixels) {
  constexpr std::array<int, 5> steps{1, 2, 3, 6, 12};
  for (const int step : steps)
    if (step * pixelsPerHour >= minimumPixels) return step;
  return 0;
}

std::vector<GraphDay> DisplayedDays(double from, double to, DayNumber firstDate,
                                    const ClockShift& shift) {
  std::vector<GraphDay> days;
  for (const double t : ClockTimes(from, to, 24, shift))
    days.push_back({t, firstDate + std::round(Clock(t, shift) / 24)});
  return days;
}

std::vector<ClockMark> DisplayedHours(double from, double to, const ClockShift& shift) {
  std::vector<ClockMark> marks;
  for (const double t : ClockTimes(from, to, 1, shift)) {
    const double hourOfDay = std::fmod(std::round(Clock(t, shift)), 24.0);
    marks.push_back({t, static_cast<int>(hourOfDay < 0 ? hourOfDay + 24 : hourOfDay)});
  }
  return marks;
}

}  // namespace tide
