#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "cli/date_range.hpp"
#include "cli/result_writer.hpp"
#include "engine/tide_model.hpp"
#include "station_service/value_units.hpp"
#include "tables/sky_rows.hpp"

namespace tide {

// The word the commands write for an event: "high", "low", "max flood",
// "max ebb", "min flood", "min ebb", "slack (flood to ebb)", "slack (ebb to
// flood)".
std::string_view EventWord(TideEventKind kind);

// Writes the model's events in [begin, end) of the range, each as a row with
// its word and its value as `units` write it. The events command lists them; the
// graph command marks the very same ones. A curve flat to the printed
// precision (DateRangeModel::FlatWhenPrinted) has none.
void WriteEvents(const DateRangeModel& range, const ValueUnits& units, ResultWriter& writer);

// A row listed among the model's events: the sun's or the moon's (no value),
// or a crossing of a level (the model's value there).
struct ListedEvent {
  UtcInstant time;
  std::string_view word;
  std::optional<double> modelValue;
};

// The sky's events as such rows.
std::vector<ListedEvent> SkyRows(std::span<const TimedSkyEvent> sky);

// The crossings of `level` (in the units' values: their units and datum)
// over the range, "mark rising" or "mark falling", each with the model's
// value there.
std::vector<ListedEvent> MarkRows(const DateRangeModel& range, const ValueUnits& units,
                                  double level);

// The same as WriteEvents with the rows of `extra` (each list in time order)
// among the model's events, each at its time; one at the same time as a
// tide's event comes after it.
void WriteEvents(const DateRangeModel& range, const ValueUnits& units,
                 std::span<const std::vector<ListedEvent>> extra, ResultWriter& writer);

}  // namespace tide
