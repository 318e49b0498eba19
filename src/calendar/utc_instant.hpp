#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

namespace tide {

// An instant: a point of UTC as the system clock counts it (from 1970-01-01
// 00:00 UTC, without leap seconds). The commands, the tables and the server
// pass times as instants; a model's own axis appears only where a model is
// called (engine/utc_model_axis.hpp for the command line's models).
//
// To a fraction of a second, as the engine finds events: the count is hours
// with their fraction, a double, so that a time found on the engine's axis
// (hours) becomes an instant and back without a bit lost; it keeps a
// ten-thousandth of a second over the years 1 to 9999.
using UtcHours = std::chrono::duration<double, std::ratio<3600>>;
using UtcInstant = std::chrono::sys_time<UtcHours>;

// An instant to the whole second, as a clock is read and shown. It becomes a
// UtcInstant of its seconds divided by 3600, exactly as the listings have
// always placed a second on the hours axis.
using UtcSecond = std::chrono::sys_seconds;

// The whole second at or before an instant.
inline UtcSecond FloorToSecond(UtcInstant t) {
  return UtcSecond(std::chrono::seconds(
      static_cast<std::int64_t>(std::floor(t.time_since_epoch().count() * 3600))));
}

}  // namespace tide
