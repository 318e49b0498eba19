/*
 * Settles the clock that times are shown in from the options and from what is known of the
 * station. The offset is worked out once at the start; the branches for --utc and a zone demand
 * it, naming the option typed in the error, while the station's own time accepts it missing.
 */
#include "cli/station_clock.hpp"

#include <cmath>

#include "command_kit/command_errors.hpp"

namespace tide {

namespace {

std::optional<int> StandardOffsetSeconds(const CaseOptions& options,
                                         const ResolvedStation& station) {
  const std::optional<double> hours =
      options.utcOffsetHours ? options.utcOffsetHours : station.standardOffsetHours;
  if (!hours) return std::nullopt;
  // Offsets need not be whole hours: -3.5 gives -12600 seconds. Rounding keeps a product just
  // under a whole second from losing one.
  return static_cast<int>(std::lround(*hours * 3600));
}

int RequireOffset(std::optional<int> offset, std::string_view option) {
  if (!offset) {
    throw UsageError(std::string(option) +
                     " needs the station's standard-time offset from UTC: add --utc-offset HOURS "
                     "(e.g. -5 for US Eastern)");
  }
  return *offset;
}

}  // namespace

DisplayZone ChooseDisplayZone(const CaseOptions& options, const ResolvedStation& station) {
  const std::optional<int> offset = StandardOffsetSeconds(options, station);
  if (options.utc) return DisplayZone::Utc(RequireOffset(offset, "--utc"));
  if (!options.zone) return DisplayZone::StationTime(offset);
  if (*options.zone != "auto") {
    return DisplayZone::Named(*options.zone, RequireOffset(offset, "--zone"));
  }
  if (!station.timeZone) {
    throw UsageError(
        "--zone auto needs a catalogue station, which knows its zone; give --zone NAME");
  }
  return DisplayZone::Named(*station.timeZone, RequireOffset(offset, "--zone auto"));
}

}  // namespace tide
