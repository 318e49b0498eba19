#include "cli/event_listing.hpp"

#include <limits>
#include <vector>

namespace tide {

std::string_view EventWord(TideEventKind kind) {
  switch (kind) {
    case TideEventKind::High:
      return "high";
    case TideEventKind::Low:
      return "low";
    case TideEventKind::MaxFlood:
      return "max flood";
    case TideEventKind::MaxEbb:
      return "max ebb";
    case TideEventKind::MinFlood:
      return "min flood";
    case TideEventKind::MinEbb:
      return "min ebb";
    case TideEventKind::SlackToEbb:
      return "slack (flood to ebb)";
    case TideEventKind::SlackToFlood:
      break;
  }
  return "slack (ebb to flood)";
}

void WriteEvents(const DateRangeCase& range, const ValueUnits& units, ResultWriter& writer) {
  WriteEvents(range, units, {}, writer);
}

void WriteEvents(const DateRangeCase& range, const ValueUnits& units,
                 std::span<const TimedSkyEvent> sky, ResultWriter& writer) {
  std::size_t next = 0;
  const auto skyUntil = [&](double time) {
    for (; next < sky.size() && sky[next].time < time; ++next) {
      writer.Row(ResultRow{range.ListingHours(sky[next].time), 0, 0, 0,
                           SkyEventWord(sky[next].kind), false});
    }
  };
  if (!range.FlatWhenPrinted(units.factor)) {
    for (const TideEvent& event : range.Events()) {
      skyUntil(event.time);
      writer.Row(ResultRow{range.ListingHours(event.time), units.Value(event.value), 0, 0,
                           EventWord(event.kind)});
    }
  }
  skyUntil(std::numeric_limits<double>::infinity());
}

}  // namespace tide
