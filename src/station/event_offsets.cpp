/*
 * Packs a subordinate station's published differences into one EventOffsets, unconverted and
 * unchecked, leaving the other station kind's events at their defaults.
 */
#include "station/event_offsets.hpp"

namespace tide {

EventOffsets TideOffsets(double highMinutes, ValueCorrection high, double lowMinutes,
                         ValueCorrection low) {
  // The four current events stay at 0 minutes and a ratio of 1.
  EventOffsets offsets;
  offsets.high = {highMinutes, high};
  offsets.low = {lowMinutes, low};
  return offsets;
}

EventOffsets CurrentOffsets(double slackBeforeFloodMinutes, double maxFloodMinutes,
                            double slackBeforeEbbMinutes, double maxEbbMinutes, double floodRatio,
                            double ebbRatio) {
  const ValueCorrection flood{ValueCorrection::Type::Ratio, floodRatio};
  const ValueCorrection ebb{ValueCorrection::Type::Ratio, ebbRatio};
  EventOffsets offsets;
  // With floodRatio 0.8 and ebbRatio 0.6, this slack carries 0.8 and the one before ebb 0.6.
  offsets.slackBeforeFlood = {slackBeforeFloodMinutes, flood};
  offsets.maxFlood = {maxFloodMinutes, flood};
  offsets.slackBeforeEbb = {slackBeforeEbbMinutes, ebb};
  offsets.maxEbb = {maxEbbMinutes, ebb};
  return offsets;
}

}  // namespace tide
