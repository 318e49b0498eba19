/*
 * Takes FROM and TO from typed operands to a model ready to list. ReadDateOperands needs no
 * station; ResolveDates needs the display clock's today; SetUpDateRange needs the station and the
 * checked dates. The resulting DateRangeModel keeps its limits in listing hours and converts to
 * the model's axis when it asks for events.
 */
#include "cli/date_range.hpp"

#include <utility>

#include "cli/command_station.hpp"
#include "cli/date_argument.hpp"
#include "cli/listing_model.hpp"
#include "command_kit/command_errors.hpp"
#include "engine/curve_extent.hpp"

namespace tide {

DateOperands ReadDateOperands(std::span<const std::string> operands) {
  DateOperands dates;
  // Without operands `from` keeps its default, zero days after today.
  if (!operands.empty()) dates.from = ReadDayOperand(operands[0], "FROM", true);
  if (dates.from.kind == DayOperand::Kind::Span) {
    // A span alone starts today: "events Boston +7d" is today and six days on.
    if (operands.size() > 1) {
      throw UsageError("TO '" + operands[1] + "' after the span '" + operands[0] +
                       "': a span starts today and takes no TO");
    }
    // The span moves to TO and FROM goes back to its default, today, so ResolveDates sees the same
    // operands as for "today +7d".
    dates.to = dates.from;
    dates.from = DayOperand{};
    return dates;
  }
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
  // Each typed date is in range, but a span can leave it: 9999-12-31 with +2d ends in year 10000.
  // Testing one end of each is enough, as CheckDateSpan then refuses a TO before FROM.
  if (dates.from.year < 1 || dates.to.year > 9999) {
    throw UsageError("FROM to TO leaves the years 0001 to 9999");
  }
  CheckDateSpan(dates.from, dates.to, "FROM", "TO");
  return dates;
}

DateRangeModel SetUpDateRange(const StationRecord& station, const DateArguments& dates) {
  const DisplayZone& zone = station.zone;
  const EpochSeconds begin = zone.DayStart(dates.from);
  // The start of the day after TO, not 24 hours after TO's start, since a day with a clock change
  // is shorter or longer.
  const EpochSeconds end = zone.DayStart(CivilFromDays(DaysFromCivil(dates.to) + 1));
  ListingModel listing = SetUpListingModel(station, begin, end);
  const EpochSeconds start = listing.start;
  return DateRangeModel{std::move(listing.model),
                        start,
                        listing.origin,
                        static_cast<double>(begin - start) / 3600,
                        static_cast<double>(end - start) / 3600,
                        StationSwingBound(station.station.data)};
}

std::vector<TideEvent> DateRangeModel::Events() const {
  std::vector<TideEvent> events;
  EventsInParts([&events](std::span<const TideEvent> part) {
    events.insert(events.end(), part.begin(), part.end());
  });
  return events;
}

// The model works on its own axis, so the limits go in converted and each event is converted back
// for the test. Events reach `take` still in model time. The span points into `listed`, which the
// next part overwrites, so `take` must copy what it keeps, as Events does.
void DateRangeModel::EventsInParts(const TideModel::EventParts& take) const {
  std::vector<TideEvent> listed;
  model->EventsInParts(ModelTime(begin), ModelTime(end), [&](std::span<const TideEvent> part) {
    listed.clear();
    for (const TideEvent& e : part)
      if (ListingHours(e.time) < end) listed.push_back(e);
    if (!listed.empty()) take(listed);
  });
}

}  // namespace tide
