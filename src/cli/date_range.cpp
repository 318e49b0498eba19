#include "cli/date_range.hpp"

#include <utility>

#include "cli/date_argument.hpp"
#include "cli/station_model.hpp"
#include "command_kit/command_errors.hpp"
#include "engine/curve_extent.hpp"
#include "engine/yearly_events.hpp"

namespace tide {

DateOperands ReadDateOperands(std::span<const std::string> operands) {
  DateOperands dates;
  if (!operands.empty()) dates.from = ReadDayOperand(operands[0], "FROM", false);
  if (operands.size() > 1) dates.to = ReadDayOperand(operands[1], "TO", true);
  return dates;
}

DateArguments ResolveDates(const DateOperands& operands, const CivilDate& today) {
  DateArguments dates;
  dates.from = DayOf(operands.from, today);
  if (!operands.to) {
    dates.to = dates.from;
  } else if (operands.to->kind == DayOperand::Kind::Span) {
    dates.to = SpanLastDay(dates.from, *operands.to);
  } else {
    dates.to = DayOf(*operands.to, today);
  }
  if (dates.from.year < 1 || dates.to.year > 9999) {
    throw UsageError("FROM to TO leaves the years 0001 to 9999");
  }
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
  std::unique_ptr<TideModel> model = MakeStationModel(station, utcYear(begin), utcYear(end));
  return DateRangeCase{std::move(model),
                       start,
                       origin,
                       static_cast<double>(begin - start) / 3600,
                       static_cast<double>(end - start) / 3600,
                       StationSwingBound(station.station.data)};
}

std::vector<TideEvent> DateRangeCase::Events() const {
  std::vector<TideEvent> events = model->Events(ModelTime(begin), ModelTime(end));
  std::erase_if(events, [this](const TideEvent& e) { return !(ListingHours(e.time) < end); });
  return events;
}

}  // namespace tide
