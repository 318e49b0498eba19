#include "graph_command/graph_scene.hpp"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calendar/civil_date.hpp"
#include "calendar/day_number.hpp"
#include "cli/listing_clock.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/value_text.hpp"
#include "engine/tide_model.hpp"
#include "engine/utc_model_axis.hpp"
#include "graph/curve_samples.hpp"
#include "graph/night_intervals.hpp"
#include "graph_command/graph_caption.hpp"

namespace tide {

namespace {

// A picture's time: hours after the listing's hour zero, 00:00 station
// standard time of the first day (ClockTimes).
double PictureTime(const DateRangeModel& range, UtcInstant t) {
  return (t - UtcInstant(range.start)).count();
}

// The marks of the events that `tidepred events` lists, labelled as its text
// table writes them: the time to the minute, the value to two decimals.
std::vector<GraphEvent> EventMarks(const DateRangeModel& range, const ListingClock& times,
                                   const ValueUnits& units, const std::string& unit) {
  std::vector<GraphEvent> marks;
  if (range.FlatWhenPrinted(units.factor)) return marks;
  for (const UtcEvent& event : range.Events()) {
    const double t = PictureTime(range, event.time);
    const double value = units.Value(event.value);
    const ZonedTime shown = times.ToMinute(event.time);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", shown.time.hour, shown.time.minute);
    std::string label;
    AppendFixed(label, value, 2);
    marks.push_back(
        {event.kind, t, value, {clock, IsSlack(event.kind) ? "slack" : label + " " + unit}});
  }
  return marks;
}

// The displayed clock against the picture's time: the zone's offset from the
// station's standard time, in whole seconds, changes only where the zone's
// clocks change.
ClockShift ShiftOf(const DateRangeModel& range, const DisplayZone& zone) {
  const UtcSecond start = range.start;
  const auto offset = [&zone, start](double t) {
    const UtcSecond s =
        start + std::chrono::seconds(static_cast<std::int64_t>(std::floor(t * 3600)));
    return static_cast<double>(SecondsFromCivil(zone.Show(s).time) - zone.StandardReading(s));
  };
  const double begin = range.begin.count();
  const double offsetAtBegin = offset(begin);
  return [offset, begin, offsetAtBegin](double t) {
    return -begin + (offset(t) - offsetAtBegin) / 3600;
  };
}

// The picture's hour 0 is 00:00 of the station's standard time: the
// catalogue's, or the one --utc-offset gives.
std::vector<TimeInterval> NightsOf(const StationRecord& record, const PredictionOptions& options,
                                   const DateRangeModel& range) {
  const ResolvedStation& station = record.station;
  const std::optional<double> offset =
      options.utcOffsetHours ? options.utcOffsetHours : station.standardOffsetHours;
  if (!station.latitude || !station.longitude || !offset) return {};
  // The day number of hour 0, from its standard-time reading and the offset.
  const double standardDays =
      static_cast<double>(record.zone.StandardReading(range.start)) / SecondsPerDay;
  const double startUtc = standardDays - *offset / 24;
  return NightIntervals({*station.latitude, *station.longitude}, UnixEpochDayNumber + startUtc,
                        range.begin.count(), range.end.count());
}

// Catches both infinities and NaN, either of which would spoil the scaling of the whole picture.
void CheckDrawable(const std::vector<GraphSample>& curve, const std::string& name) {
  for (const GraphSample& s : curve)
    if (!std::isfinite(s.value))
      throw WorkFailure(name + ": the predicted values are too large to draw");
}

}  // namespace

GraphPicture BuildGraphPicture(const StationRecord& station, const PredictionOptions& options,
                               const DateArguments& dates, const DateRangeModel& range,
                               const GraphLook& look) {
  GraphPicture picture;
  const ValueUnits& units = station.units;
  const bool current = range.model->IsCurrent();
  picture.from = range.begin.count();
  picture.to = range.end.count();
  picture.theme = look.theme;
  picture.width = look.width;
  picture.height = look.height;
  picture.current = current;
  picture.units = UnitAbbreviation(station.units);
  picture.caption = GraphCaption(station, options, dates);
  if (current) {
    picture.floodText = DirectionText("flood", station.station.data.floodAzimuth);
    picture.ebbText = DirectionText("ebb", station.station.data.ebbAzimuth);
  }
  picture.curve = SampleCurve(
      [&](double t) {
        return units.Value(range.model->ValueAt(ModelHours(range.At(UtcHours(t)))));
      },
      picture.from, picture.to, look.width);
  CheckDrawable(picture.curve, station.station.name);
  const ListingClock times(range.start, station.zone);
  picture.events = EventMarks(range, times, units, picture.units);
  const ClockShift shift = ShiftOf(range, station.zone);
  picture.days = DisplayedDays(picture.from, picture.to, DayNumberOf(dates.from), shift);
  picture.hours = DisplayedHours(picture.from, picture.to, shift);
  picture.nights = NightsOf(station, options, range);
  return picture;
}

}  // namespace tide
