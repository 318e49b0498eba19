#include "station_service/station_clock.hpp"

#include <cmath>

#include "catalogue/catalogue.hpp"
#include "station_service/display_zone.hpp"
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

// The station's own zone, from the catalogue's files: a name there that is no
// zone is a fault of that file, not of an option the user gave.
DisplayZone OwnZone(const ResolvedStation& station, int offset) {
  const std::string& zone = *station.timeZone;
  try {
    return DisplayZone::Named(zone, offset);
  } catch (const std::runtime_error& error) {
    std::string why = error.what();
    for (const std::string& prefix : {"--zone '" + zone + "' ", "--zone '" + zone + "'"}) {
      if (why.starts_with(prefix)) {
        why.erase(0, prefix.size());
        break;
      }
    }
    const std::string file = station.subordinate ? SubordinatesFileName : CatalogueFileName;
    throw WorkFailure(file + ": the time_zone '" + zone + "' of " +
                      station.catalogueId.value_or(station.name) + " " + why);
  }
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
    return OwnZone(station, *offset);
  }
  if (*options.zone != "auto") {
    return DisplayZone::Named(*options.zone, RequireOffset(offset, "--zone"));
  }
  if (!station.timeZone) {
    throw UsageError(
        "--zone auto needs a catalogue station, which knows its zone; give --zone NAME");
  }
  return OwnZone(station, RequireOffset(offset, "--zone auto"));
}

}  // namespace tide
