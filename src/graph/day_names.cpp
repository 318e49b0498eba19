/*
 * Turns day numbers into English dates through std::chrono's calendar types. A span is written
 * with its last date in full and its first cut to what differs, while a single day comes in three
 * lengths, from which the axis picks by width.
 */
#include "graph/day_names.hpp"

#include <array>
#include <chrono>
#include <string_view>

#include "calendar/civil_date.hpp"

namespace tide {
namespace {

// Sunday must stay first: c_encoding() counts weekdays from 0 for Sunday.
constexpr std::array<std::string_view, 7> Weekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> Months{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

std::chrono::sys_days DayOf(DayNumber date) {
  return std::chrono::sys_days{std::chrono::days{static_cast<int>(DaysOfDayNumber(date))}};
}

}  // namespace

std::string DateSpanText(DayNumber first, DayNumber last) {
  using namespace std::chrono;
  // Both dates are split into year, month and day so that the parts they share can be left out of
  // the first.
  const year_month_day a{DayOf(first)}, b{DayOf(last)};
  const auto dayText = [](const year_month_day& d) {
    return std::to_string(static_cast<unsigned>(d.day()));
  };
  const auto monthText = [](const year_month_day& d) {
    return std::string(Months[static_cast<unsigned>(d.month()) - 1]);
  };
  const auto yearText = [](const year_month_day& d) {
    return std::to_string(static_cast<int>(d.year()));
  };
  const std::string end = dayText(b) + " " + monthText(b) + " " + yearText(b);
  if (a == b) return end;
  // The year is tested before the month: 1 December 2026 and 1 December 2027 share a month, and
  // would otherwise read "1 to 1 December 2027".
  if (a.year() != b.year())
    return dayText(a) + " " + monthText(a) + " " + yearText(a) + " to " + end;
  if (a.month() != b.month()) return dayText(a) + " " + monthText(a) + " to " + end;
  return dayText(a) + " to " + end;
}

std::vector<std::string> DayLabelForms(DayNumber date) {
  using namespace std::chrono;
  const sys_days day = DayOf(date);
  const year_month_day ymd{day};
  const std::string_view dayName = Weekdays[std::chrono::weekday{day}.c_encoding()];
  const std::string_view month = Months[static_cast<unsigned>(ymd.month()) - 1];
  const std::string dayOfMonth = std::to_string(static_cast<unsigned>(ymd.day()));
  // Callers move to a shorter form by raising the index, so the order from long to short matters.
  return {
      std::string(dayName) + " " + dayOfMonth + " " + std::string(month) + " " +
          std::to_string(static_cast<int>(ymd.year())),
      std::string(dayName.substr(0, 3)) + " " + dayOfMonth + " " + std::string(month.substr(0, 3)),
      dayOfMonth};
}

}  // namespace tide
