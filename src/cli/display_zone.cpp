#include "cli/display_zone.hpp"

#include <cstdlib>
#include <ctime>
#include <optional>

#include "catalogue/mapped_file.hpp"
#include "cli/zone_file.hpp"
#include "command_kit/command_errors.hpp"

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

std::tm ToTm(const CivilTime& t, int isDst) {
  std::tm tm{};
  tm.tm_year = t.date.year - 1900;
  tm.tm_mon = t.date.month - 1;
  tm.tm_mday = t.date.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  tm.tm_isdst = isDst;
  return tm;
}

bool SameReading(const std::tm& tm, const CivilTime& t) {
  return tm.tm_year == t.date.year - 1900 && tm.tm_mon == t.date.month - 1 &&
         tm.tm_mday == t.date.day && tm.tm_hour == t.hour && tm.tm_min == t.minute &&
         tm.tm_sec == t.second;
}

// The UTC instant of a civil reading in the current TZ, trying it as standard
// and as daylight time and keeping the earlier one that reads back the same.
std::optional<std::time_t> ZoneReadingToUtc(const CivilTime& reading) {
  std::optional<std::time_t> best;
  for (const int isDst : {0, 1}) {
    std::tm tm = ToTm(reading, isDst);
    const std::time_t utc = std::mktime(&tm);
    std::tm back{};
    if (localtime_r(&utc, &back) == nullptr || !SameReading(back, reading)) continue;
    if (!best || utc < *best) best = utc;
  }
  return best;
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
  // The colon makes the C library read the zone file and never parse the name
  // as a POSIX rule such as "EST5EDT,M3.2.0,M11.1.0".
  setenv("TZ", (":" + name).c_str(), 1);
  tzset();
  return DisplayZone(Kind::Named, standardOffsetSeconds, name);
}

ZonedTime DisplayZone::Show(EpochSeconds stationSeconds) const {
  if (kind_ == Kind::Station) return ZonedTime{CivilFromSeconds(stationSeconds), standardOffset_};
  const EpochSeconds utc = stationSeconds - *standardOffset_;
  if (kind_ == Kind::Utc) return ZonedTime{CivilFromSeconds(utc), 0, true};
  const std::time_t instant = static_cast<std::time_t>(utc);
  std::tm tm{};
  if (localtime_r(&instant, &tm) == nullptr) return ZonedTime{CivilFromSeconds(utc), 0, true};
  const int offset = static_cast<int>(tm.tm_gmtoff);
  return ZonedTime{CivilFromSeconds(utc + offset), offset};
}

std::optional<EpochSeconds> DisplayZone::TryRead(const CivilTime& reading) const {
  const EpochSeconds seconds = SecondsFromCivil(reading);
  if (kind_ == Kind::Station) return seconds;
  if (kind_ == Kind::Utc) return seconds + *standardOffset_;
  const std::optional<std::time_t> utc = ZoneReadingToUtc(reading);
  if (!utc) return std::nullopt;
  return static_cast<EpochSeconds>(*utc) + *standardOffset_;
}

EpochSeconds DisplayZone::Read(const CivilTime& reading, std::string_view what) const {
  const std::optional<EpochSeconds> seconds = TryRead(reading);
  if (!seconds) {
    throw UsageError(std::string(what) + " does not exist in " + name_ + ": the clocks skip it");
  }
  return *seconds;
}

EpochSeconds DisplayZone::DayStart(const CivilDate& date) const {
  // Gaps last an hour or two; a quarter-hour grid finds their end.
  CivilTime reading{date, 0, 0, 0};
  for (int minutes = 0; minutes < 24 * 60; minutes += 15) {
    reading.hour = minutes / 60;
    reading.minute = minutes % 60;
    if (const std::optional<EpochSeconds> seconds = TryRead(reading)) return *seconds;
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
