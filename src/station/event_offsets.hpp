#pragma once

namespace tide {

// A subordinate station's differences from its reference station, one for
// each kind of event: when its high and low waters (for a current its slack
// waters and maximum flood and ebb) come after the reference's, and how their
// values follow. The catalogue holds them as published (a height difference in
// metres); the subordinate model takes them in its reference's units (feet,
// knots).

// A value correction: the value times `amount` (a ratio), or plus `amount` (a
// difference, in the units of the values it corrects).
struct ValueCorrection {
  enum class Type { Ratio, Difference };
  Type type = Type::Ratio;
  double amount = 1;

  friend bool operator==(const ValueCorrection&, const ValueCorrection&) = default;
};

// The difference of one kind of event; by default none (no time difference,
// a ratio of 1).
struct EventOffset {
  double minutes = 0;  // time difference, later positive
  ValueCorrection correction;

  friend bool operator==(const EventOffset&, const EventOffset&) = default;
};

// The published differences. A tide station uses high and low; a current
// station the other four, whose slacks carry the ratio of the flow that follows
// them (only a slack next to another slack uses its own, see SubordinateCurve).
// The offsets a station's kind does not use are none.
struct EventOffsets {
  EventOffset high, low;
  EventOffset slackBeforeFlood, maxFlood, slackBeforeEbb, maxEbb;

  friend bool operator==(const EventOffsets&, const EventOffsets&) = default;
};

// A tide station's: high and low water, each with its time difference and its
// height's correction.
EventOffsets TideOffsets(double highMinutes, ValueCorrection high, double lowMinutes,
                         ValueCorrection low);

// A current station's: the time differences of the slack before flood, the
// maximum flood, the slack before ebb and the maximum ebb, and the ratios of
// the flood's and the ebb's speeds.
EventOffsets CurrentOffsets(double slackBeforeFloodMinutes, double maxFloodMinutes,
                            double slackBeforeEbbMinutes, double maxEbbMinutes, double floodRatio,
                            double ebbRatio);

}  // namespace tide
