/*
 * Turns the model's turning points and slacks into worded rows for a ResultWriter, with other
 * timed rows merged in. SkyRows and MarkRows build the lists of ListedEvent; WriteEvents joins and
 * sorts them, then moves one cursor through the result while the model hands over its own events
 * part by part. The merge relies on those parts and the events in them arriving in time order.
 */
#include "cli/event_listing.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "tables/level_crossings.hpp"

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
      // Leaves the switch so that the function ends in a return for whatever value it is given.
      break;
  }
  return "slack (ebb to flood)";
}

void WriteEvents(const DateRangeModel& range, const ValueUnits& units, ResultWriter& writer) {
  WriteEvents(range, units, {}, writer);
}

std::vector<ListedEvent> SkyRows(std::span<const TimedSkyEvent> sky) {
  std::vector<ListedEvent> rows;
  for (const TimedSkyEvent& e : sky) rows.push_back({e.time, SkyEventWord(e.kind), std::nullopt});
  return rows;
}

std::vector<ListedEvent> MarkRows(const DateRangeModel& range, const ValueUnits& units,
                                  double level) {
  // The level in the model's units and from its zero (units.Value inverted).
  const double modelLevel = (level + units.shift) / units.factor;
  std::vector<ListedEvent> rows;
  for (const LevelCrossing& c : LevelCrossings(*range.model, range.ModelTime(range.begin),
                                               range.ModelTime(range.end), modelLevel)) {
    // The value stays in the model's units: WriteEvents applies units.Value when it writes the
    // row, so converting here would apply factor and shift twice.
    rows.push_back(
        {c.time, c.rising ? "mark rising" : "mark falling", range.model->ValueAt(c.time)});
  }
  return rows;
}

void WriteEvents(const DateRangeModel& range, const ValueUnits& units,
                 std::span<const std::vector<ListedEvent>> extra, ResultWriter& writer) {
  std::vector<ListedEvent> listed;
  for (const std::vector<ListedEvent>& more : extra) {
    listed.insert(listed.end(), more.begin(), more.end());
  }
  // Stable, so rows at the same time keep the order of the lists in `extra`.
  std::stable_sort(listed.begin(), listed.end(),
                   [](const ListedEvent& a, const ListedEvent& b) { return a.time < b.time; });
  std::size_t next = 0;
  const auto listedUntil = [&](double time) {
    // Strictly earlier rows only: with extra rows at 5.0 and 7.5 and model events at 5.0 and 8.0,
    // the first call writes neither and the second writes both.
    for (; next < listed.size() && listed[next].time < time; ++next) {
      const ListedEvent& e = listed[next];
      writer.Row(ResultRow{range.ListingHours(e.time),
                           e.modelValue ? units.Value(*e.modelValue) : 0, 0, 0, e.word,
                           e.modelValue.has_value()});
    }
  };
  if (!range.FlatWhenPrinted(units.factor)) {
    // Written as the model settles them, so a century is never held whole.
    range.EventsInParts([&](std::span<const TideEvent> part) {
      for (const TideEvent& event : part) {
        listedUntil(event.time);
        writer.Row(ResultRow{range.ListingHours(event.time), units.Value(event.value), 0, 0,
                             EventWord(event.kind)});
      }
    });
  }
  // Writes what lies after the last model event, or every extra row when the curve is flat and no
  // model event was written.
  listedUntil(std::numeric_limits<double>::infinity());
}

}  // namespace tide
