#include "graph/day_names.hpp"

#include <array>
#include <chrono>
#include <cmath>
#include <string_view>

namespace tide {
namespace {

constexpr std::array<std::string_view, 7> Weekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> Months{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

// Day numbers are Julian Dates of 00:00; 1970/01/01 is 2440587.5.
constexpr double UnixEpochDay = 2440587.5;

}  // namespace

std::vector<std::string> DayLabelForms(DayNumber date) {
  using namespace std::chrono;
  const sys_days day{days{static_cast<int>(std::floor(date - UnixEpochDay + 0.5))}};
  const year_month_day ymd{day};
  const std::string_view dayName = Weekdays[std::chrono::weekday{day}.c_encoding()];
  const std::string_view month = Months[static_cast<unsigned>(ymd.month()) - 1];
  const std::string dayOfMonth = std::to_string(static_cast<unsigned>(ymd.day()));
  return {
      std::string(dayName) + " " + dayOfMonth + " " + std::string(month) + " " +
          std::to_string(static_cast<int>(ymd.year())),
      std::string(dayName.substr(0, 3)) + " " + dayOfMonth + " " + std::string(month.substr(0, 3)),
      dayOfMonth};
}

}  // namespace tide
