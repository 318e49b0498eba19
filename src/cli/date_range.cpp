#include "cli/date_range.hpp"

#include "cli/date_argument.hpp"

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
  PredictionCase prediction(station.station.data, DayOfSeconds(begin), DayOfSeconds(end - 1));
  const EpochSeconds start = prediction.Start();
  return DateRangeCase{std::move(prediction), static_cast<double>(begin - start) / 3600,
                       static_cast<double>(end - start) / 3600};
}

}  // namespace tide
