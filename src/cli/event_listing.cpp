#include "cli/event_listing.hpp"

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
  if (range.FlatWhenPrinted(units.factor)) return;
  for (const TideEvent& event : range.Events()) {
    writer.Row(ResultRow{range.ListingHours(event.time), units.Value(event.value), 0, 0,
                         EventWord(event.kind)});
  }
}

}  // namespace tide
