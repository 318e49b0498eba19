#pragma once

#include <cstdint>
#include <string_view>

namespace tide {

// A duration as typed, in whole seconds: "10m", "30min", "1h", "1h30m",
// "90s", "1h30m15s" (hours, minutes, seconds in that order, each at most
// once), "0:10" and "1:30:15" (hours:minutes[:seconds]), or a number of hours
// ("1", "0.5", "1e-1"). A number of hours that is not a whole number of
// seconds (0.0167 is 60.12 s) is refused, as is any other text: a UsageError
// naming `what`.
std::int64_t ReadDurationSeconds(std::string_view text, std::string_view what);

}  // namespace tide
