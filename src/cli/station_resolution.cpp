/*
 * Turns the STATION text into loaded station data. A path that is a regular file is read as a
 * station file, and otherwise the text goes to the catalogue. What the loader refuses or fails on
 * becomes a WorkFailure with the path in front.
 */
#include "cli/station_resolution.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "catalogue/installed_stations.hpp"
#include "cli/catalogue_station.hpp"
#include "cli/command_errors.hpp"
#include "console/cp437.hpp"
#include "console/failure.hpp"
#include "station/station_folders.hpp"
#include "station/station_loader.hpp"

namespace tide {

namespace {

bool IsRegularFile(const std::string& path) {
  // stat follows links, so a link to a regular file counts; an empty path fails and counts as no
  // file.
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The loader says only that the file did not open; the system says why.
std::string FailureReason(const Failure& failure, const std::string& path) {
  if (failure.code == failure_code::InputPastEnd) return "the file ends before its last item";
  // Opened again only to have the system set errno; if it opens this time, there is no reason to
  // add.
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
  station.name = Cp437TextToUtf8(station.data.name);
  return station;
}

}  // namespace

std::string Cp437TextToUtf8(std::string_view text) {
  std::string utf8;
  // char may be signed, and a byte above 127 would then be negative without the cast.
  for (const char c : text) utf8 += Cp437ToUtf8(static_cast<std::uint8_t>(c));
  return utf8;
}

// Takes off the key prompt, lowers A to Z only, and puts "the " before a closing "file": "ERROR IN
// FILE - HIT ANY KEY TO CONTINUE" becomes "error in the file".
std::string PlainRefusal(std::string_view message) {
  constexpr std::string_view prompt = " - HIT ANY KEY TO CONTINUE";
  if (message.ends_with(prompt)) message.remove_suffix(prompt.size());
  std::string plain;
  for (const char c : message)
    plain += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (plain.ends_with(" file")) plain.insert(plain.size() - 4, "the ");
  return plain;
}

ResolvedStation ResolveStation(std::string_view station, std::optional<double> utcOffsetHours) {
  const std::optional<std::filesystem::path> installed = InstalledStationsFolder();
  const StationFolders folders{installed ? installed->string() : std::string()};
  const std::string path = LocateStationFile(std::string(station), folders);
  if (IsRegularFile(path)) return LoadStationFile(path);
  return ResolveCatalogueStation(station, utcOffsetHours);
}

}  // namespace tide
