/*
 * Looks for a station file first and turns to the catalogue only when no such path exists or files
 * are not allowed. A path that exists settles the matter: if it cannot be read the answer is a
 * refusal, not a catalogue search. The helpers give up by throwing StationRefusal, which
 * ResolveStation turns into the returned outcome.
 */
#include "station_service/station_resolution.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "catalogue/installed_stations.hpp"
#include "core/cp437.hpp"
#include "core/failure.hpp"
#include "station/file_bytes.hpp"
#include "station/station_file_words.hpp"
#include "station/station_folders.hpp"
#include "station/station_loader.hpp"
#include "station_service/catalogue_station.hpp"

namespace tide {

namespace {

// Uses lstat, so a symbolic link whose target is gone still counts as existing: it is then
// reported as an unreadable file instead of being searched for as catalogue words.
bool Exists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

// What keeps an existing path from being read as a station file; nothing for
// a regular file that opens.
std::optional<std::string> WhyNotReadable(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::string(std::strerror(errno));
  if (S_ISDIR(info.st_mode)) return "it is a folder";
  // Tested before opening, since fopen on a named pipe would wait until something writes to it.
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::string(std::strerror(errno));
  std::fclose(file);
  return std::nullopt;
}

ResolvedStation LoadStationFile(const std::string& path, bool recognise) {
  if (const std::optional<std::string> why = WhyNotReadable(path)) {
    RefuseAsWork(CannotReadStationFile(path, *why));
  }
  ResolvedStation station;
  try {
    const LoadOutcome outcome = LoadStationData(path, station.data);
    if (outcome.refused) RefuseAsWork(CannotReadStationFile(path, outcome.reason));
  } catch (const Failure& failure) {
    // The loader says in plain words why, as the dialog does; a file that
    // went away after the check above has only the failure's code.
    RefuseAsWork(!failure.explanation.empty() ? failure.explanation
                                              : CannotReadStationFile(path, "it does not open"));
  }
  station.name = Cp437TextToUtf8(station.data.name);
  station.fromFile = true;
  if (recognise) {
    // The file is read a second time, for its raw bytes. If that fails the station is still
    // returned, only without what recognition would add.
    if (const std::optional<std::string> bytes = ReadFileBytes(path)) {
      RecogniseAddedFile(*bytes, station);
    }
  }
  return station;
}

}  // namespace

std::string Cp437TextToUtf8(std::string_view text) {
  std::string utf8;
  // The cast keeps the byte in 0 to 255 where char is signed: 0x82 is 130, not -126.
  for (const char c : text) utf8 += Cp437ToUtf8(static_cast<std::uint8_t>(c));
  return utf8;
}

StationOutcome<ResolvedStation> ResolveStation(std::string_view station,
                                               const ResolveOptions& request) {
  try {
    if (!request.catalogueOnly) {
      // Without an installed folder the search gets an empty folder name, and is still made.
      const std::optional<std::filesystem::path> installed = InstalledStationsFolder();
      const StationFolders folders{installed ? installed->string() : std::string()};
      const std::string path = LocateStationFile(std::string(station), folders);
      if (Exists(path)) return LoadStationFile(path, request.recogniseFile);
    }
    // Also reached with catalogueOnly set, in which case the file system was not searched for the
    // text at all.
    return ResolveCatalogueStation(station, request.utcOffsetHours, request.catalogueOnly);
  } catch (const StationRefusal& refusal) {
    return refusal.problem;
  }
}

}  // namespace tide
