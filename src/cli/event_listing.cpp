#include "cli/event_listing.hpp"

#include <cmath>

#include "cli/event_kind.hpp"
#include "cli/slack_water.hpp"

namespace tide {

namespace {

// Half of the last decimal of CSV and JSON values (three decimals).
constexpr double FlatCurveSwing = 0.0005;

}  // namespace

void WriteEvents(const DateRangeCase& range, bool current, double factor, ResultWriter& writer) {
  // A curve that moves less than half of the finest printed decimal prints
  // one value everywhere: its turning points are rounding noise (amplitudes
  // of 4E-324 gave thousands of identical events a day).
  if (range.prediction.SwingBound() * std::fabs(factor) < FlatCurveSwing) return;
  const Curve curve = range.prediction.AsCurve();
  const auto write = [&](const CurvePoint& point, std::string_view word) {
    if (point.time < range.begin || point.time >= range.end) return;
    writer.Row(ResultRow{point.time, point.prediction.height * factor, 0, 0, word});
  };
  TurningPointSearch points = range.prediction.TurningPoints(range.end);
  CurvePoint previous{0, curve(0)};
  bool wasMaximum = previous.prediction.rate < 0;
  while (const std::optional<CurvePoint> point = points.Next()) {
    if (current) {
      if (const std::optional<CurvePoint> slack = FindSlackWater(curve, previous, *point)) {
        write(*slack, SlackWord(previous.prediction.height));
      }
    }
    const TurningPointKind kind = ClassifyTurningPoint(*point, current, wasMaximum);
    write(*point, kind.word);
    wasMaximum = kind.maximum;
    previous = *point;
  }
}

}  // namespace tide
