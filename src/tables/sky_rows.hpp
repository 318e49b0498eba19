#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/utc_instant.hpp"
#include "sky/sky_events.hpp"

namespace tide {

// Which of the sun and the moon to list beside the tides.
struct SkyChoice {
  bool sun = false;
  bool moon = false;

  bool Any() const { return sun || moon; }
};

// "sun", "moon", "sun,moon" (either order, blanks around the commas allowed),
// or the one line of the refusal.
std::variant<SkyChoice, std::string> ReadSkyChoice(std::string_view text);

// A sky event at its instant.
struct TimedSkyEvent {
  UtcInstant time;
  SkyEventKind kind = SkyEventKind::Sunrise;
};

// The chosen events from `from` to `to` (not included) at `place`, in time
// order: sunrise and sunset for the sun; moonrise, moonset and the phases
// for the moon.
std::vector<TimedSkyEvent> SkyEventsBetween(const SkyChoice& choice, GeoPosition place,
                                            UtcInstant from, UtcInstant to);

}  // namespace tide
