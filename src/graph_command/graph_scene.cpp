#include "graph_command/graph_scene.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "cli/event_listing.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/value_text.hpp"
#include "graph/curve_samples.hpp"
#include "graph/night_intervals.hpp"
#include "graph_command/graph_caption.hpp"

namespace tide {

namespace {

// Day numbers are Julian Dates of 00:00; 1970-01-01 is 2440587.5.
constexpr double UnixEpochJulianDay = 2440587.5;

struct EventWord {
  std::string_view word;  // as event_kind.cpp words the turning points
  GraphEventKind kind;
};

constexpr std::array<EventWord, 6> EventWords{{
    {"high", GraphEventKind::High},
    {"low", GraphEventKind::Low},
    {"max flood", GraphEventKind::MaxFlood},
    {"max ebb", GraphEventKind::MaxEbb},
    {"min flood", GraphEventKind::MinFlood},
    {"min ebb", GraphEventKind::MinEbb},
}};

// Either slack word ("slack (flood to ebb)", "slack (ebb to flood)") is slack.
GraphEventKind KindOfWord(std::string_view word) {
  for (const EventWord& e : EventWords)
    if (e.word == word) return e.kind;
  return GraphEventKind::Slack;
}

// Takes the rows the events command would write and makes marks of them,
// labelled as the command's text table writes them: the time to the minute,
// the value to two decimals.
class EventMarks : public ResultWriter {
 public:
  EventMarks(const CaseTimes& times, std::string unit, std::vector<GraphEvent>& events)
      : times_(times), unit_(std::move(unit)), events_(events) {}

  void Row(const ResultRow& row) override {
    const ZonedTime shown = times_.ToMinute(row.time);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", shown.time.hour, shown.time.minute);
    const GraphEventKind kind = KindOfWord(row.event);
    std::string value;
    AppendFixed(value, row.value, 2);
    events_.push_back({kind,
                       row.time,
                       row.value,
                       {clock, kind == GraphEventKind::Slack ? "slack" : value + " " + unit_}});
  }
  void End() override {}

 private:
  const CaseTimes& times_;
  std::string unit_;
  std::vector<GraphEvent>& events_;
};

// The displayed clock against the case's hours: the zone's offset from the
// station's standard time, in whole seconds, changes only where the zone's
// clocks change.
ClockShift ShiftOf(const DateRangeCase& range, const DisplayZone& zone) {
  const EpochSeconds start = range.prediction.Start();
  const auto offset = [&zone, start](double t) {
    const EpochSeconds s = start + static_cast<EpochSeconds>(std::floor(t * 3600));
    return static_cast<double>(SecondsFromCivil(zone.Show(s).time) - s);
  };
  const double begin = range.begin;
  const double offsetAtBegin = offset(begin);
  return [offset, begin, offsetAtBegin](double t) {
    return -begin + (offset(t) - offsetAtBegin) / 3600;
  };
}

// The case's hour 0 is 00:00 of the station's standard time: the catalogue's,
// or the one --utc-offset gives.
std::vector<TimeInterval> NightsOf(const ResolvedStation& station, const CaseOptions& options,
                                   const DateRangeCase& range) {
  const std::optional<double> offset =
      options.utcOffsetHours ? options.utcOffsetHours : station.standardOffsetHours;
  if (!station.latitude || !station.longitude || !offset) return {};
  const double startUtc =
      static_cast<double>(range.prediction.Start()) / SecondsPerDay - *offset / 24;
  return NightIntervals({*station.latitude, *station.longitude}, UnixEpochJulianDay + startUtc,
                        range.begin, range.end);
}

void CheckDrawable(const std::vector<GraphSample>& curve, const std::string& name) {
  for (const GraphSample& s : curve)
    if (!std::isfinite(s.value))
      throw WorkFailure(name + ": the predicted values are too large to draw");
}

}  // namespace

GraphPicture BuildGraphPicture(const CommandStation& station, const CaseOptions& options,
                               const DateArguments& dates, const DateRangeCase& range,
                               const GraphLook& look) {
  GraphPicture picture;
  const double factor = station.units.factor;
  const bool current = IsCurrentStation(station.station.data);
  picture.from = range.begin;
  picture.to = range.end;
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
  picture.curve = SampleCurve([&](double t) { return range.prediction.At(t).height * factor; },
                              range.begin, range.end, look.width);
  CheckDrawable(picture.curve, station.station.name);
  const CaseTimes times(range.prediction.Start(), station.zone);
  EventMarks marks(times, picture.units, picture.events);
  WriteEvents(range, current, factor, marks);
  const ClockShift shift = ShiftOf(range, station.zone);
  picture.days = DisplayedDays(range.begin, range.end, DayNumberOf(dates.from), shift);
  picture.hours = DisplayedHours(range.begin, range.end, shift);
  picture.nights = NightsOf(station.station, options, range);
  return picture;
}

}  // namespace tide
