#include "cli/station_resolution.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/command_errors.hpp"
#include "console/cp437.hpp"
#include "console/failure.hpp"
#include "station/station_loader.hpp"

namespace tide {

namespace {

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string Utf8Name(const std::string& cp437) {
  std::string name;
  for (const char c : cp437) name += Cp437ToUtf8(static_cast<std::uint8_t>(c));
  return name;
}

// The loader says only that the file did not open; the system says why.
std::string FailureReason(const Failure& failure, const std::string& path) {
  if (failure.code == failure_code::InputPastEnd) return "the file ends before its last item";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::string("cannot read the file: ") + std::strerror(errno);
  std::fclose(file);
  return "cannot read the file";
}

ResolvedStation LoadStationFile(const std::string& path) {
  ResolvedStation station;
  try {
    const LoadOutcome outcome = LoadStationData(path, station.data);
    if (outcome.refused) throw WorkFailure(path + ": " + PlainRefusal(outcome.message));
  } catch (const Failure& failure) {
    throw WorkFailure(path + ": " + FailureReason(failure, path));
  }
  station.name = Utf8Name(station.data.name);
  return station;
}

}  // namespace

std::string PlainRefusal(std::string_view message) {
  constexpr std::string_view prompt = " - HIT ANY KEY TO CONTINUE";
  if (message.ends_with(prompt)) message.remove_suffix(prompt.size());
  std::string plain;
  for (const char c : message)
    plain += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (plain.ends_with(" file")) plain.insert(plain.size() - 4, "the ");
  return plain;
}

ResolvedStation ResolveStation(std::string_view station) {
  const std::string path(station);
  if (IsRegularFile(path)) return LoadStationFile(path);
  throw UsageError("STATION '" + path + "' is not a station data file");
}

}  // namespace tide
