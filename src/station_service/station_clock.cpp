#include "station_service/station_clock.hpp"

#include <cmath>

#include "command_kit/command_errors.hpp"

namespace tide {

namespace {

std::optional<int> OffsetSeconds(std::optional<double> hours) {
  if (!hours) return std::nullopt;
  return static_cast<int>(std::lround(*hours * 3600));
}

std::optional<int> StandardOffsetSeconds(const StationRequest& options,
                                         const ResolvedStation& station) {
  return OffsetSeconds(options.utcOffsetHours ? options.utcOffsetHours
                                              : station.standardOffsetHours);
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

DisplayZone ChooseDisplayZone(const StationRequest& options, const ResolvedStation& station) {
  const std::optional<int> offset = StandardOffsetSeconds(options, station);
  if (options.utc) return DisplayZone::Utc(RequireOffset(offset, "--utc"));
  if (!options.zone) {
    // A station file keeps the standard time its constants are for, shown as
    // the dialog shows it (with an offset only when one is given).
    if (station.fromFile) return DisplayZone::StationTime(OffsetSeconds(options.utcOffsetHours));
    // A catalogue station's own civil time, unless standard time is asked for.
    if (options.standardTime || !station.timeZone || !offset) {
      return DisplayZone::StationTime(offset);
    }
    return DisplayZone::Named(*station.timeZone, *offset);
  }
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
