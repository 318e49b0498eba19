#include "cli/date_range.hpp"

#include <utility>

#include "cli/date_argument.hpp"
#include "engine/yearly_case_model.hpp"

namespace tide {

DateArguments ReadDateArguments(std::span<const std::string> operands) {
  DateArguments dates;
  dates.from = ReadDateArgument(operands[0], "FROM");
  dates.to = operands.size() > 1 ? ReadDateArgument(operands[1], "TO") : dates.from;
  CheckDateSpan(dates.from, dates.to, "FROM", "TO");
  return dates;
}

DateRangeCase SetUpDateRange(const CommandStation& station, const DateArguments& dates) {
  const DisplayZone& zone = station.zone;
  const EpochSeconds begin = zone.DayStart(dates.from);
  const EpochSeconds end = zone.DayStart(CivilFromDays(DaysFromCivil(dates.to) + 1));
  const std::int64_t firstDay = DayOfSeconds(begin);
  const int offset = zone.StandardOffset().value_or(0);
  const EpochSeconds start = firstDay * SecondsPerDay;
  const double origin = static_cast<double>(start - offset) / 3600;
  const auto utcYear = [offset](EpochSeconds s) {
    return UtcYearOf(static_cast<double>(s - offset) / 3600);
  };
  auto model =
      std::make_unique<YearlyCaseModel>(station.station.data, offset, utcYear(begin), utcYear(end));
  return DateRangeCase{std::move(model), start, origin, static_cast<double>(begin - start) / 3600,
                       static_cast<double>(end - start) / 3600};
}

std::vector<TideEvent> DateRangeCase::Events() const {
  std::vector<TideEvent> events = model->Events(ModelTime(begin), ModelTime(end));
  std::erase_if(events, [this](const TideEvent& e) { return !(ListingHours(e.time) < end); });
  return events;
}

}  // namespace tide
