#include "station_service/display_zone.hpp"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "catalogue/mapped_file.hpp"
#include "command_kit/command_errors.hpp"
#include "station_service/zone_calls.hpp"
#include "station_service/zone_file.hpp"

namespace tide {

namespace {

bool IsZoneNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
         c == '_' || c == '+' || c == '-' || c == '.';
}

// A regular file starting with the tzdata magic "TZif". Opened only once
// it is known to be a regular file, so a FIFO of that name never blocks.
bool IsZoneFile(const std::string& path) {
  const std::optional<MappedFile> file = MappedFile::Open(path);
  return file && file->Bytes().starts_with("TZif");
}

// A zone file that the C library would read as UTC without a word.
void RefuseDamagedZone(std::string_view name, const std::string& path) {
  const std::optional<MappedFile> file = MappedFile::Open(path);
  if (!file) return;
  if (const std::optional<std::string> problem = ZoneFileProblem(file->Bytes())) {
    throw WorkFailure("--zone '" + std::string(name) + "': the zone file " + path + " " + *problem);
  }
}

[[noreturn]] void RefuseZone(std::string_view name, std::string_view why) {
  throw UsageError("--zone '" + std::string(name) + "' " + std::string(why));
}

const ZoneCalls& Zones(std::string_view name) {
  try {
    return LoadZoneCalls();
  } catch (const std::runtime_error& error) {
    throw WorkFailure("--zone '" + std::string(name) + "': " + error.what());
  }
}

// The zone file itself, by its path: the library then reads the file that
// CheckZoneName looked at, and never takes a name such as "UTC" or
// "localtime" for something of its own.
std::shared_ptr<const void> LoadZone(std::string_view name) {
  const ZoneCalls& zones = Zones(name);
  const std::string path = ZoneFolder() + "/" + std::string(name);
  const void* zone = zones.load(path.c_str());
  if (zone == nullptr) {
    throw WorkFailure("--zone '" + std::string(name) + "': the zone file " + path +
                      " cannot be read");
  }
  return std::shared_ptr<const void>(zone, zones.release);
}

}  // namespace

std::string ZoneFolder() {
  const char* folder = std::getenv("TZDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/usr/share/zoneinfo";
}

void CheckZoneName(std::string_view name) {
  if (name.empty()) RefuseZone(name, "is empty: give a zone name such as America/New_York");
  for (const char c : name) {
    if (!IsZoneNameCharacter(c)) RefuseZone(name, "is not a time zone name");
  }
  if (name.front() == '/' || name.find("..") != std::string_view::npos) {
    RefuseZone(name, "is not a time zone name: give one such as America/New_York");
  }
  const std::string path = ZoneFolder() + "/" + std::string(name);
  if (!IsZoneFile(path)) RefuseZone(name, "is not a time zone of " + ZoneFolder());
  RefuseDamagedZone(name, path);
}

std::string OffsetText(int offsetSeconds) {
  const int magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
  const int parts[3] = {magnitude / 3600, magnitude / 60 % 60, magnitude % 60};
  std::string text(1, offsetSeconds < 0 ? '-' : '+');
  for (int i = 0; i < (parts[2] != 0 ? 3 : 2); ++i) {
    if (i > 0) text += ':';
    text += static_cast<char>('0' + parts[i] / 10 % 10);
    text += static_cast<char>('0' + parts[i] % 10);
  }
  return text;
}

DisplayZone DisplayZone::StationTime(std::optional<int> standardOffsetSeconds) {
  return DisplayZone(Kind::Station, standardOffsetSeconds, {});
}

DisplayZone DisplayZone::Utc(int standardOffsetSeconds) {
  return DisplayZone(Kind::Utc, standardOffsetSeconds, {});
}

DisplayZone DisplayZone::Named(const std::string& name, int standardOffsetSeconds) {
  CheckZoneName(name);
  return DisplayZone(Kind::Named, standardOffsetSeconds, name, LoadZone(name));
}

ZonedTime DisplayZone::Show(UtcSecond instant) const {
  if (kind_ == Kind::Station) {
    return ZonedTime{CivilFromSeconds(StandardReading(instant)), standardOffset_};
  }
  const EpochSeconds utc = instant.time_since_epoch().count();
  if (kind_ == Kind::Utc) return ZonedTime{CivilFromSeconds(utc), 0, true};
  const int offset = LoadZoneCalls().offsetAt(zone_.get(), utc);
  return ZonedTime{CivilFromSeconds(utc + offset), offset};
}

std::optional<UtcSecond> DisplayZone::TryRead(const CivilTime& reading) const {
  const std::chrono::seconds seconds(SecondsFromCivil(reading));
  if (kind_ == Kind::Station) {
    return UtcSecond(seconds - std::chrono::seconds(standardOffset_.value_or(0)));
  }
  if (kind_ == Kind::Utc) return UtcSecond(seconds);
  // A reading that comes twice is taken at its first occurrence, the one on
  // the offset before the change.
  const ZoneReading civil{reading.date.year, reading.date.month, reading.date.day,
                          reading.hour,      reading.minute,     reading.second};
  std::int64_t utc = 0;
  if (!LoadZoneCalls().firstOccurrence(zone_.get(), civil, utc)) return std::nullopt;
  return UtcSecond(std::chrono::seconds(utc));
}

UtcSecond DisplayZone::Read(const CivilTime& reading, std::string_view what) const {
  const std::optional<UtcSecond> instant = TryRead(reading);
  if (!instant) {
    throw UsageError(std::string(what) + " does not exist in " + name_ + ": the clocks skip it");
  }
  return *instant;
}

UtcSecond DisplayZone::DayStart(const CivilDate& date) const {
  // Gaps last an hour or two; a quarter-hour grid finds their end.
  CivilTime reading{date, 0, 0, 0};
  for (int minutes = 0; minutes < 24 * 60; minutes += 15) {
    reading.hour = minutes / 60;
    reading.minute = minutes % 60;
    if (const std::optional<UtcSecond> instant = TryRead(reading)) return *instant;
  }
  // The whole day skipped (as Samoa skipped 2011-12-30): it starts where the next one does.
  return DayStart(CivilFromDays(DaysFromCivil(date) + 1));
}

std::string DisplayZone::Description() const {
  switch (kind_) {
    case Kind::Station:
      return standardOffset_ ? "UTC" + OffsetText(*standardOffset_) : "local standard time";
    case Kind::Utc:
      return "UTC";
    case Kind::Named:
      break;
  }
  return name_;
}

}  // namespace tide
