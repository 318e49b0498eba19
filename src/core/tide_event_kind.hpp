#pragma once

namespace tide {

// What an event of a station's tide is. A turning point's kind comes from its
// shape and its value: for heights a maximum is a high and a minimum a low;
// for currents a maximum of a flood is a max flood, a minimum of an ebb (its
// strongest) a max ebb, and a minimum of a flood between two stronger ones a
// min flood, a maximum of an ebb a min ebb. Slack water is where a current's
// value crosses zero between two turning points, to ebb after a flood and to
// flood after an ebb. The models that find events and the pictures that mark
// them take this one kind.
enum class TideEventKind {
  High,
  Low,
  MaxFlood,
  MaxEbb,
  MinFlood,
  MinEbb,
  SlackToEbb,
  SlackToFlood
};

// Whether an event is a current's slack water rather than a turning point.
constexpr bool IsSlack(TideEventKind kind) {
  return kind == TideEventKind::SlackToEbb || kind == TideEventKind::SlackToFlood;
}

// Whether a turning point of this kind is a maximum of the value (high, max
// flood, min ebb); false also for slack water.
constexpr bool IsMaximum(TideEventKind kind) {
  return kind == TideEventKind::High || kind == TideEventKind::MaxFlood ||
         kind == TideEventKind::MinEbb;
}

}  // namespace tide
