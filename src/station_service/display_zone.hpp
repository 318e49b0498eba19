#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/civil_date.hpp"
#include "calendar/utc_instant.hpp"

namespace tide {

// A reading of the clock the user sees, with its offset from UTC when known.
struct ZonedTime {
  CivilTime time;
  std::optional<int> offsetSeconds;  // east of Greenwich positive
  bool utc = false;                  // written with "Z"
};

// The clock in which the commands show and read times, instants to readings
// and back. A station whose UTC offset is not known takes its standard time
// for UTC, as its model does: its instants are its standard time's seconds.
// Three clocks:
//   - the station's local standard time (its offset is known for a catalogue
//     station or from --utc-offset, else shown without one);
//   - UTC;
//   - civil time of a tzdata zone, daylight saving included, read from its
//     zone file by the zone library (cctz, in the zones module, loaded by
//     the first such clock: ZoneCalls): nothing of the process (no TZ)
//     changes, so zones of several threads or requests never meet.
class DisplayZone {
 public:
  static DisplayZone StationTime(std::optional<int> standardOffsetSeconds);
  static DisplayZone Utc(int standardOffsetSeconds);
  // The name must be a zone file of the tzdata folder (CheckZoneName).
  static DisplayZone Named(const std::string& name, int standardOffsetSeconds);

  ZonedTime Show(UtcSecond instant) const;
  // The instant of a reading of this clock; a UsageError naming `what` when
  // the zone's clocks skip that reading (a daylight-saving gap). A reading
  // that occurs twice is taken at its first occurrence.
  UtcSecond Read(const CivilTime& reading, std::string_view what) const;
  // Nothing for a reading the clocks skip.
  std::optional<UtcSecond> TryRead(const CivilTime& reading) const;
  // The first instant of a day: 00:00, or where a daylight-saving gap that
  // swallows midnight ends.
  UtcSecond DayStart(const CivilDate& date) const;
  // The reading of the station's standard time at an instant (its standard
  // time taken for UTC when its offset is not known), as seconds of that
  // reading since 1970-01-01 00:00.
  EpochSeconds StandardReading(UtcSecond instant) const {
    return instant.time_since_epoch().count() + standardOffset_.value_or(0);
  }

  // The station's standard-time offset from UTC, east positive, when known.
  std::optional<int> StandardOffset() const { return standardOffset_; }

  // "UTC", the zone's name, "UTC-05:00" for station time with its offset, or
  // "local standard time".
  std::string Description() const;

  // Whether this is the civil time of a tzdata zone.
  bool IsCivil() const { return kind_ == Kind::Named; }

 private:
  enum class Kind { Station, Utc, Named };
  DisplayZone(Kind kind, std::optional<int> offset, std::string name,
              std::shared_ptr<const void> zone = nullptr)
      : kind_(kind), standardOffset_(offset), name_(std::move(name)), zone_(std::move(zone)) {}

  Kind kind_;
  std::optional<int> standardOffset_;
  std::string name_;
  // A named zone's, loaded by the zones module; copies share it.
  std::shared_ptr<const void> zone_;
};

// The tzdata folder: TZDIR when set, else /usr/share/zoneinfo.
std::string ZoneFolder();

// Throws UsageError unless `name` is a plain tzdata zone name (letters, digits
// and "/_+-.", no "..", no leading "/") naming a zone file in ZoneFolder():
// the C library would quietly take UTC for any other name.
void CheckZoneName(std::string_view name);

// "+05:30", "-04:00" (seconds appended when the offset has any).
std::string OffsetText(int offsetSeconds);

}  // namespace tide
